#include "decode/stalling_text.h"

#include <allegro.h>

namespace {

constexpr int FIRST_STALLING_CHARACTER = 0x40000000;

// The bytes that Allegro's configuration reader takes from the file: as many as file_size_ex gives
// (none for a device), read through pack_fopen, so that "file.dat#object" names an object of a
// datafile as it does there.
std::string read_as_allegro_does(const char *path)
{
    std::string text;
    int64_t size = file_size_ex(path);
    PACKFILE *file = size > 0 ? pack_fopen(path, F_READ) : nullptr;
    if (!file)
        return text;
    text.resize(static_cast<size_t>(size));
    long read = pack_fread(text.data(), static_cast<long>(size), file);
    pack_fclose(file);
    text.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return text;
}

}  // namespace

bool text_stalls_allegro(const std::string &text)
{
    // Decoded with Allegro's own reader, character by character; a NUL inside the text is one
    // character like any other, and a sequence cut short by the end stops at the terminating NUL.
    const char *next = text.c_str();
    const char *end = next + text.size();
    while (next < end)
        if (ugetxc(&next) >= FIRST_STALLING_CHARACTER)
            return true;
    return false;
}

bool file_stalls_allegro(const char *path)
{
    return text_stalls_allegro(read_as_allegro_does(path));
}
