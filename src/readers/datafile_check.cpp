#include "readers/datafile_check.h"

#include "readers/datafile_objects.h"
#include "readers/datafile_reader.h"
#include "readers/lzss_unpack.h"
#include "readers/regular_file.h"

#include <allegro.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

using namespace readers;

namespace {

const long most_bytes = 64L << 20;  // a datafile larger than this, packed or not, is not read
const int deepest_nesting = 16;
// Allegro adds each property of an object to a list it walks from the start every time.
const int most_properties = 256;
const long prop_id = DAT_ID('p', 'r', 'o', 'p');
// The largest output of Allegro's LZSS for one packed byte, with a little slack for the last flags.
const long most_unpacked_per_byte = 9;
const long most_unpacked_slack = 144;

// Allegro reads a path with a "#" as the object named after the last "#" in the datafile named
// before it (none named: the program's own) whenever that one opens, and so would load other bytes
// than the file's.
bool may_name_another_datafiles_object(const char *path)
{
    const char *hash = std::strrchr(path, '#');
    if (!hash)
        return false;
    const std::string datafile(path, hash);
    struct stat info;
    return datafile.empty() || (stat(datafile.c_str(), &info) == 0 && S_ISREG(info.st_mode));
}

// The bytes of the file that follow its packfile magic number, unpacked as Allegro unpacks them.
bool read_unpacked(const char *path, std::vector<unsigned char> &bytes, long *file_size)
{
    std::vector<unsigned char> raw;
    if (!path || may_name_another_datafiles_object(path) || !read_regular_file(path, most_bytes, raw) ||
        raw.size() < 4)
        return false;
    *file_size = static_cast<long>(raw.size());
    DatafileReader in(raw.data(), *file_size);
    long magic = 0;
    in.number(magic);
    if (magic == static_cast<int32_t>(F_NOPACK_MAGIC)) {
        bytes.assign(raw.begin() + 4, raw.end());
        return true;
    }
    if (magic != static_cast<int32_t>(F_PACK_MAGIC))
        return false;
    long used;
    return lzss_unpack(in.here(), in.left(), most_bytes + 1, bytes, &used) &&
           static_cast<long>(bytes.size()) <= most_bytes;
}

// How the text of a NAME property compares with a name, as Allegro compares them: up to the
// text's first NUL, without regard to case. Text that is not plain ASCII may match: Allegro folds
// the case of Unicode characters.
enum class Naming { other, maybe, same };

Naming compare_name(const unsigned char *text, long length, const char *name)
{
    long n = 0;
    while (n < length && text[n])
        ++n;
    for (long i = 0; i < n; ++i)
        if (text[i] >= 0x80)
            return Naming::maybe;
    if (n != static_cast<long>(std::strlen(name)))
        return Naming::other;
    for (long i = 0; i < n; ++i)
        if (std::tolower(text[i]) != std::tolower(static_cast<unsigned char>(name[i])))
            return Naming::other;
    return Naming::same;
}

// The properties before an object, up to its type; *named is how the closest of its names
// compares with `name` (none given: other).
bool properties(DatafileReader &in, long &type, const char *name, Naming *named)
{
    *named = Naming::other;
    for (int count = 0;; ++count) {
        long id, length;
        if (!in.number(type))
            return false;
        if (type != prop_id)
            return true;
        if (count == most_properties || !in.number(id) || !in.number(length))
            return false;
        const unsigned char *text = in.here();
        if (!in.skip(length))
            return false;
        if (name && id == DAT_NAME)
            *named = std::max(*named, compare_name(text, length, name));
    }
}

bool objects_are_sound(DatafileReader &in, MemoryBudget &budget, int depth);

// An object after its type: its two sizes and its bytes, unpacked when it is packed, then read as
// the loader of its type reads them.
bool object_is_sound(DatafileReader &in, long type, MemoryBudget &budget, int depth)
{
    long stored, length;
    if (type == DAT_END || !in.number(stored) || !in.number(length) || stored < 0)
        return false;
    const unsigned char *bytes = in.here();
    if (!in.skip(stored))
        return false;
    std::vector<unsigned char> unpacked;
    if (length < 0) {  // packed on its own: Allegro unpacks exactly -length bytes from the stored ones
        length = -length;
        long used;
        if (length > most_unpacked_per_byte * stored + most_unpacked_slack || !budget.spend(length))
            return false;
        if (!lzss_unpack(bytes, stored, length, unpacked, &used) ||
            static_cast<long>(unpacked.size()) != length || used != stored)
            return false;
        bytes = unpacked.data();
    } else if (length != stored) {
        return false;
    }
    DatafileReader object(bytes, length);
    switch (type) {
    case DAT_FILE:
        return objects_are_sound(object, budget, depth + 1) && object.at_end();
    case DAT_BITMAP:
    case DAT_C_SPRITE:
    case DAT_XC_SPRITE:
        return bitmap_is_sound(object, budget);
    case DAT_RLE_SPRITE:
        return rle_sprite_is_sound(object, budget);
    case DAT_FONT:
        return font_is_sound(object, budget);
    case DAT_SAMPLE:
        return sample_is_sound(object, budget);
    case DAT_MIDI:
        return midi_is_sound(object, budget);
    default:
        return budget.spend(64 + length);  // read as the bytes they are
    }
}

// The objects of a datafile: a count, then each object after its properties.
bool objects_are_sound(DatafileReader &in, MemoryBudget &budget, int depth)
{
    long count, type;
    Naming named;
    if (depth > deepest_nesting || !in.number(count) || count < 0 || !budget.spend(32 * (count + 1)))
        return false;
    for (long i = 0; i < count; ++i)
        if (!properties(in, type, nullptr, &named) || !object_is_sound(in, type, budget, depth))
            return false;
    return true;
}

}  // namespace

bool datafile_is_sound(const char *path)
{
    std::vector<unsigned char> bytes;
    long file_size;
    if (!read_unpacked(path, bytes, &file_size))
        return false;
    DatafileReader in(bytes.data(), static_cast<long>(bytes.size()));
    MemoryBudget budget(file_size);
    long magic;
    return in.number(magic) && magic == DAT_MAGIC && objects_are_sound(in, budget, 0);
}

bool datafile_object_is_sound(const char *path, const char *name)
{
    std::vector<unsigned char> bytes;
    long file_size;
    if (!name || !read_unpacked(path, bytes, &file_size))
        return false;
    DatafileReader in(bytes.data(), static_cast<long>(bytes.size()));
    MemoryBudget budget(file_size);
    long magic, count;
    if (!in.number(magic) || magic != DAT_MAGIC || !in.number(count))
        return false;
    // Allegro reads each object's properties; it loads the first object named so, and passes every
    // other by its stored size (and the four bytes of its unpacked size).
    for (long i = 0; i < count; ++i) {
        long type, stored;
        Naming named;
        if (!properties(in, type, name, &named))
            return false;
        if (named == Naming::same)
            return object_is_sound(in, type, budget, 0);
        DatafileReader passed = in;
        if (named == Naming::maybe && !object_is_sound(passed, type, budget, 0))
            return false;
        if (!in.number(stored) || stored < 0 || !in.skip(4) || !in.skip(stored))
            return false;
    }
    return true;
}
