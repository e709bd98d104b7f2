/*
 * Unpacks Allegro LZSS data from memory by giving Allegro's decoder a PACKFILE whose vtable reads
 * from a Memory cursor. lzss_unpack opens that packfile over the bytes and pulls at most step
 * bytes at a time through lzss_read into out. It then reports how far the cursor moved. Writing
 * through the packfile always fails.
 */
#include "gui/files/lzss_unpack.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

namespace gui::files {

namespace {

// Allegro's packfiles unpack in steps of their buffer's size.
const int step = 4096;

// A read-only cursor: at runs from 0 to size and counts the bytes handed out so far.
struct Memory {
    const unsigned char *data;
    long size;
    long at;
};

Memory &memory(void *userdata) { return *static_cast<Memory *>(userdata); }

int memory_close(void *) { return 0; }

int memory_getc(void *userdata)
{
    Memory &m = memory(userdata);
    return m.at < m.size ? m.data[m.at++] : EOF;
}

int memory_ungetc(int c, void *userdata)
{
    Memory &m = memory(userdata);
    if (m.at == 0)
        return EOF;
    --m.at;
    return c;
}

long memory_fread(void *buffer, long n, void *userdata)
{
    Memory &m = memory(userdata);
    const long got = std::max(0L, std::min(n, m.size - m.at));
    std::memcpy(buffer, m.data + m.at, static_cast<size_t>(got));
    m.at += got;
    return got;
}

int memory_putc(int, void *) { return EOF; }

long memory_fwrite(const void *, long, void *) { return 0; }

int memory_fseek(void *userdata, int offset)
{
    Memory &m = memory(userdata);
    // Only forward seeks that stay within the bytes are allowed; anything else fails without
    // moving.
    if (offset < 0 || offset > m.size - m.at)
        return -1;
    m.at += offset;
    return 0;
}

int memory_feof(void *userdata) { return memory(userdata).at >= memory(userdata).size; }

int memory_ferror(void *) { return 0; }

PACKFILE_VTABLE memory_vtable = {memory_close, memory_getc,   memory_ungetc, memory_fread, memory_putc,
                                 memory_fwrite, memory_fseek, memory_feof,   memory_ferror};

}  // namespace

void lzss_unpack(const unsigned char *packed, long size, long want, std::vector<unsigned char> &out,
                 long *used)
{
    out.clear();
    Memory source{packed, size, 0};
    PACKFILE *file = pack_fopen_vtable(&memory_vtable, &source);
    // If the packfile cannot be opened, no state is made, the loop never runs and out stays empty.
    LZSS_UNPACK_DATA *state = file ? create_lzss_unpack_data() : nullptr;
    unsigned char block[step];
    while (state && static_cast<long>(out.size()) < want) {
        // For want 10000 the steps ask for 4096, 4096 and 1808 bytes.
        const int asked = static_cast<int>(std::min<long>(step, want - static_cast<long>(out.size())));
        const int got = lzss_read(file, state, asked, block);
        if (got > 0)
            out.insert(out.end(), block, block + got);
        // A short step ends the loop, as the packed bytes gave no more.
        if (got < asked)
            break;
    }
    if (state)
        free_lzss_unpack_data(state);
    if (file)
        pack_fclose(file);
    *used = source.at;
}

}  // namespace gui::files
