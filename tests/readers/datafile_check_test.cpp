// The structure check that stands before every datafile the toolkit or the viewer hands to Allegro,
// whose own reader crashes on a truncated or inconsistent file.
#include <gtest/gtest.h>

#include <allegro.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "lzss_stream.h"
#include "readers/datafile_check.h"
#include "support/dat_tool.h"
#include "support/datafile_writer.h"
#include "support/scratch_folder.h"

namespace {

// Writes, through DatafileWriter, a datafile of four objects: a data object, a true-colour and an
// 8-bit bitmap, and a nested datafile with its own data and bitmap. It returns the file's bytes so
// tests can cut or patch copies of them.
std::string sound_datafile(const ScratchFolder &folder)
{
    DatafileWriter inner;
    inner.data("text", "hello").bitmap("icon", 4, 3, 10, 20, 30);
    DatafileWriter outer;
    outer.data("about", "ZORPA")
        .bitmap("logo", 16, 8, 255, 255, 0)
        .bitmap8("small", 2, 2, 5)
        .nested("more", inner);
    outer.save(folder / "sound.dat");
    return read_file(folder / "sound.dat");
}

TEST(DatafileCheck, TakesWellFormedDatafilesAndTheViewersOwn)
{
    ScratchFolder folder;
    sound_datafile(folder);
    EXPECT_TRUE(datafile_is_sound((folder / "sound.dat").c_str()));
    // The data files that ship with the program must pass the same check.
    for (const char *name : {"tukicons.dat", "fonts.dat"})
        EXPECT_TRUE(datafile_is_sound((std::string(ZORPA_DATA_DIR) + "/" + name).c_str())) << name;
}

TEST(DatafileCheck, RefusesEveryCutShortCopy)
{
    ScratchFolder folder;
    const std::string whole = sound_datafile(folder);
    // Every prefix from the empty file up to one byte short; none of them is complete, so every
    // one must be refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        write_file(folder / "cut.dat", whole.substr(0, length));
        EXPECT_FALSE(datafile_is_sound((folder / "cut.dat").c_str())) << "cut to " << length << " bytes";
    }
}

// Offsets in the file DatafileWriter writes: the packfile magic and DAT_MAGIC, then the object count.
const size_t count_at = 8;

TEST(DatafileCheck, RefusesInconsistentFiles)
{
    ScratchFolder folder;
    const std::string whole = sound_datafile(folder);
    // "BMP " is the first bitmap's type word. Adding 12 skips the type and its two 4-byte sizes,
    // so the cases patch the depth at +0, the width at +2 and the height at +4.
    const size_t bitmap_header = whole.find("BMP ") + 12;  // after the type and the two sizes
    struct Case {
        const char *what;
        size_t at;
        std::string bytes;
    } cases[] = {
        {"more objects counted than there are", count_at, std::string("\0\0\0\5", 4)},
        {"a negative object count", count_at, "\xff\xff\xff\xff"},
        {"an object typed as the end of a datafile", whole.find("DATA"), "\xff\xff\xff\xff"},
        {"a bitmap of an unknown depth", bitmap_header, std::string("\0\7", 2)},
        {"a bitmap without width", bitmap_header + 2, std::string("\0\0", 2)},
        {"a bitmap larger than its object", bitmap_header + 4, std::string("\x0f\xff", 2)},
    };
    // Each case patches a fresh copy of the whole file, so exactly one change is tested at a time.
    // replace overwrites c.bytes.size() bytes and keeps the length of the file.
    for (const Case &c : cases) {
        std::string changed = whole;
        changed.replace(c.at, c.bytes.size(), c.bytes);
        write_file(folder / "changed.dat", changed);
        EXPECT_FALSE(datafile_is_sound((folder / "changed.dat").c_str())) << c.what;
    }
}

TEST(DatafileCheck, RefusesWhatIsNoDatafile)
{
    ScratchFolder folder;
    // Refused cases: an empty file, text without a datafile header, a folder, a path that does not
    // exist, and a null path.
    write_file(folder / "empty.dat", "");
    write_file(folder / "text.dat", "just some text, no datafile at all");
    make_folder_at(folder / "folder.dat");
    for (const char *name : {"empty.dat", "text.dat", "folder.dat", "missing.dat"})
        EXPECT_FALSE(datafile_is_sound((folder / name).c_str())) << name;
    EXPECT_FALSE(datafile_is_sound(nullptr));
}

// Every kind of object dat grabs, with the type Allegro loads it as.
struct Grabbed {
    // The object as make_with_dat grabs it with the dat tool.
    DatObject object;
    // The type Allegro gives the object once it is loaded, checked at 679.
    int loaded_type;
};

// One row per kind of object. The 15- and 16-bit bitmaps and sprites are grabbed from a 24-bit
// source with a -bpp option. "custom" has a type of the test's own, built with DAT_ID from its
// four characters.
const Grabbed grabbed[] = {
    {{"bitmap8", "BMP", "image8", "-bpp 8"}, DAT_BITMAP},
    {{"bitmap15", "BMP", "image24", "-bpp 15"}, DAT_BITMAP},
    {{"bitmap16", "BMP", "image24", "-bpp 16"}, DAT_BITMAP},
    {{"bitmap24", "BMP", "image24", "-bpp 24"}, DAT_BITMAP},
    {{"bitmap32", "BMP", "image32", "-bpp 32"}, DAT_BITMAP},
    {{"rle8", "RLE", "image8", "-bpp 8"}, DAT_RLE_SPRITE},
    {{"rle15", "RLE", "image24", "-bpp 15"}, DAT_RLE_SPRITE},
    {{"rle16", "RLE", "image24", "-bpp 16"}, DAT_RLE_SPRITE},
    {{"rle24", "RLE", "image24", "-bpp 24"}, DAT_RLE_SPRITE},
    {{"rle32", "RLE", "image32", "-bpp 32"}, DAT_RLE_SPRITE},
    {{"compiled", "CMP", "image8", "-bpp 8"}, DAT_C_SPRITE},
    {{"modex", "XCMP", "image8", ""}, DAT_XC_SPRITE},
    {{"mono", "FONT", "mono-font", ""}, DAT_FONT},
    {{"colour", "FONT", "colour-font", ""}, DAT_FONT},
    {{"bios", "FONT", "bios-font", ""}, DAT_FONT},
    {{"sample8", "SAMP", "wav8", ""}, DAT_SAMPLE},
    {{"sample16", "SAMP", "wav16", ""}, DAT_SAMPLE},
    {{"tune", "MIDI", "midi", ""}, DAT_MIDI},
    {{"palette", "PAL", "image8", ""}, DAT_PALETTE},
    {{"custom", "ZORP", "bytes", ""}, DAT_ID('Z', 'O', 'R', 'P')},
    {{"nested", "FILE", "folder", ""}, DAT_FILE},
};

// A linear walk to the DAT_END marker, comparing the DAT_NAME property exactly, case included.
// Returns null when no object has the name.
const DATAFILE *named(const DATAFILE *objects, const std::string &name)
{
    for (const DATAFILE *object = objects; object->type != DAT_END; ++object)
        if (get_datafile_property(object, DAT_NAME) == name)
            return object;
    return nullptr;
}

// Loads the datafile both ways Allegro does, when the check lets it: whatever the file holds, this
// must neither crash nor trip the address checker.
void load_if_sound(const std::string &path, const char *name)
{
    // Each loader runs only when its own check has passed. Whatever the check lets through is
    // therefore really loaded, for the whole file and for the one named object alike.
    if (datafile_is_sound(path.c_str()))
        if (DATAFILE *all = load_datafile(path.c_str()))
            unload_datafile(all);
    if (datafile_object_is_sound(path.c_str(), name))
        if (DATAFILE *one = load_datafile_object(path.c_str(), name))
            unload_datafile_object(one);
}

TEST(DatafileCheck, TakesWhatDatWritesOfEveryTypeAndCompression)
{
    ScratchFolder folder;
    // Three compression settings times 21 kinds of object, each in its own file named after the
    // object.
    for (int compression : {0, 1, 2})
        for (const Grabbed &g : grabbed) {
            SCOPED_TRACE(g.object.name + " packed -c" + std::to_string(compression));
            const std::string path = folder / (g.object.name + ".dat");
            make_with_dat(path, {g.object}, compression);
            EXPECT_TRUE(datafile_is_sound(path.c_str()));
            EXPECT_TRUE(datafile_object_is_sound(path.c_str(), g.object.name.c_str()));
            DATAFILE *all = load_datafile(path.c_str());
            ASSERT_NE(all, nullptr);
            const DATAFILE *object = named(all, g.object.name);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->type, g.loaded_type);
            unload_datafile(all);
        }
}

// The same 21 objects in one file, rewritten as all.dat for each compression setting. Every object
// must be found sound on its own as well.
TEST(DatafileCheck, TakesOneDatafileOfEverything)
{
    ScratchFolder folder;
    std::vector<DatObject> objects;
    for (const Grabbed &g : grabbed)
        objects.push_back(g.object);
    for (int compression : {0, 1, 2}) {
        const std::string path = folder / "all.dat";
        make_with_dat(path, objects, compression);
        EXPECT_TRUE(datafile_is_sound(path.c_str())) << "-c" << compression;
        for (const Grabbed &g : grabbed)
            EXPECT_TRUE(datafile_object_is_sound(path.c_str(), g.object.name.c_str())) << g.object.name;
    }
}

TEST(DatafileCheck, RefusesEveryCutShortCopyOfWhatDatWrites)
{
    ScratchFolder folder;
    for (int compression : {0, 1, 2})
        for (const Grabbed &g : grabbed) {
            SCOPED_TRACE(g.object.name + " packed -c" + std::to_string(compression));
            make_with_dat(folder / "whole.dat", {g.object}, compression);
            const std::string whole = read_file(folder / "whole.dat");
            // Every cut near either end, where the sizes and counts lie, and every seventh between.
            for (size_t length = 0; length < whole.size();
                 length += length < 256 || whole.size() - length < 256 ? 1 : 7) {
                write_file(folder / "cut.dat", whole.substr(0, length));
                EXPECT_FALSE(datafile_is_sound((folder / "cut.dat").c_str())) << "cut to " << length;
                load_if_sound(folder / "cut.dat", g.object.name.c_str());
            }
        }
}

// Reads four bytes at `at` as an unsigned big-endian number; for example 00 00 01 02 gives 258.
// std::string::at throws when the four bytes run past the end.
uint32_t big_endian_at(const std::string &bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Where the bytes of the first object of an uncompressed datafile begin, after its properties, its
// type and its two sizes.
size_t first_object_at(const std::string &file)
{
    // Each property is a 4-byte type word, a 4-byte id and a 4-byte size, followed by that many
    // bytes, so the loop skips 12 plus the size until the word is not a property. If the only
    // property is NAME "font", at goes from 12 to 28, and the function returns 40.
    size_t at = 12;  // the packfile magic, the datafile magic, the object count
    while (big_endian_at(file, at) == static_cast<uint32_t>(DAT_PROPERTY))
        at += 12 + big_endian_at(file, at + 8);
    return at + 12;
}

// Each value is cut to one char; the tests pass only 0 to 255.
std::string bytes_of(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST(DatafileCheck, RefusesDatafilesWhoseObjectsAreBroken)
{
    // Several objects share a name because each case builds its own file.
    const DatObject font{"font", "FONT", "colour-font", ""}, mono{"font", "FONT", "mono-font", ""};
    const DatObject bitmap{"bitmap", "BMP", "image24", "-bpp 24"}, rle8{"sprite", "RLE", "image8", "-bpp 8"};
    const DatObject rle16{"sprite", "RLE", "image24", "-bpp 16"},
        rle32{"sprite", "RLE", "image32", "-bpp 32"};
    const DatObject sample{"sample", "SAMP", "wav16", ""}, tune{"tune", "MIDI", "midi", ""};
    const DatObject nested{"nested", "FILE", "folder", ""}, custom{"custom", "ZORP", "bytes", ""};
    // Offsets from the first byte of the object; negative ones are its type and sizes.
    const struct Case {
        const char *what;
        DatObject object;
        int compression;
        long at;
        std::string bytes;
    } cases[] = {
        {"a font range from 10 down to 0", font, 0, 5, bytes_of({0, 0, 0, 10, 0, 0, 0, 0})},
        {"a mono font range from 10 down to 0", mono, 0, 5, bytes_of({0, 0, 0, 10, 0, 0, 0, 0})},
        {"a font range of 0x4000000 characters", font, 0, 5, bytes_of({0, 0, 0, 0, 3, 0xff, 0xff, 0xff})},
        {"a font range ending at the largest number", font, 0, 9, bytes_of({0x7f, 0xff, 0xff, 0xff})},
        {"a font range starting below 0", font, 0, 5, bytes_of({0xff, 0xff, 0xff, 0xf0})},
        {"more font ranges than there are", font, 0, 2, bytes_of({0, 2})},
        {"a font without ranges", font, 0, 2, bytes_of({0, 0})},
        {"a font of an old format", font, 0, 0, bytes_of({0, 8})},
        {"glyphs of an unknown depth", font, 0, 4, bytes_of({7})},
        {"a glyph larger than the font", font, 0, 13, bytes_of({0x7f, 0xff})},
        {"a mono glyph larger than the font", mono, 0, 15, bytes_of({0x7f, 0xff})},
        {"a bitmap of an unknown depth", bitmap, 0, 0, bytes_of({0, 7})},
        {"a bitmap without width", bitmap, 0, 2, bytes_of({0, 0})},
        {"a bitmap higher than its pixels", bitmap, 0, 4, bytes_of({0x7f, 0xff})},
        {"an RLE sprite larger than its object", rle8, 0, 6, bytes_of({0, 0, 0x7f, 0xff})},
        {"an RLE sprite of an unknown depth", rle8, 0, 0, bytes_of({0, 9})},
        {"an 8-bit run wider than the sprite", rle8, 0, 10, bytes_of({0x7f})},
        {"an 8-bit skip wider than the sprite", rle8, 0, 10, bytes_of({0x80})},
        {"an 8-bit RLE sprite whose lines lie past its bytes", rle8, 0, 6, bytes_of({0, 0, 0, 0})},
        {"a 16-bit run wider than the sprite", rle16, 0, 10, bytes_of({0xff, 0x7f})},
        {"a 16-bit sprite longer than its buffer", rle16, 0, 6, bytes_of({0, 0, 0, 8})},
        {"a 32-bit run wider than the sprite", rle32, 0, 10, bytes_of({0xff, 0xff, 0, 0})},
        {"a sample of 12 bits", sample, 0, 0, bytes_of({0xff, 0xf4})},
        {"a sample longer than its object", sample, 0, 4, bytes_of({0x10, 0, 0, 0})},
        {"a MIDI track longer than its object", tune, 0, 2, bytes_of({0x10, 0, 0, 0})},
        {"a MIDI track of negative length", tune, 0, 2, bytes_of({0xff, 0xff, 0xff, 0xf0})},
        {"a nested datafile counting more objects", nested, 0, 0, bytes_of({0, 0, 0, 9})},
        {"sizes that differ in an unpacked object", custom, 0, -8, bytes_of({0, 0, 0, 1})},
        {"a stored size past the end of the file", custom, 0, -8, bytes_of({0, 1, 0, 0})},
        {"an object unpacking to more than it can", custom, 1, -4, bytes_of({0x80, 0, 0, 1})},
        {"an object unpacking to less than it says", custom, 1, -4, bytes_of({0xff, 0xff, 0xff, 0xfe})},
        {"a packed object with bytes left over", custom, 1, -8, bytes_of({0, 0, 0, 1})},
    };
    // Each case first checks that the untouched file passes, so any refusal comes from the patch
    // alone. At -8 the patch falls on the object's first stored size and at -4 on its second.
    ScratchFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "broken.dat";
        make_with_dat(path, {c.object}, c.compression);
        ASSERT_TRUE(datafile_is_sound(path.c_str()));
        std::string bytes = read_file(path);
        // The patch lands at an offset from the first object's bytes, as first_object_at finds
        // them in the unpacked header layout.
        bytes.replace(first_object_at(bytes) + c.at, c.bytes.size(), c.bytes);
        write_file(path, bytes);
        EXPECT_FALSE(datafile_is_sound(path.c_str()));
        EXPECT_FALSE(datafile_object_is_sound(path.c_str(), c.object.name.c_str()));
    }
}

// The low 32 bits, most significant byte first; -4 gives ff ff ff fc.
std::string big_endian(long value)
{
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
    return out;
}

// A NAME property: "propNAME", a 4-byte length, then the name. For "notes" that is 8 + 4 + 5 = 17
// bytes.
std::string name_property(const std::string &name)
{
    return "propNAME" + big_endian(static_cast<long>(name.size())) + name;
}

// Four bytes of a datafile packed with Allegro's LZSS, either given or copied from the end of the
// window before anything was written there, where `unpacked` bytes came before them.
void four_bytes(LzssStream &stream, bool unset, int unpacked, const std::string &given)
{
    // Both branches give four bytes, so whatever follows keeps its place in the unpacked data.
    if (unset)
        stream.copy(LzssStream::window_end + unpacked, 4);
    else
        stream.bytes(given);
}

// A datafile of one object, named, packed on its own as dat -c1 packs it.
std::string packed_object(const std::string &type, const std::string &name, const LzssStream &stream,
                          long length)
{
    const std::string packed = stream.packed();
    // The header, an object count of one, the name, then the type, the packed size and the
    // unpacked length written negated, followed by the packed bytes.
    return "slh.ALL." + big_endian(1) + name_property(name) + type +
           big_endian(static_cast<long>(packed.size())) + big_endian(-length) + packed;
}

// What Allegro reads from such bytes is whatever its memory held before: the check would judge
// other bytes than Allegro loads.
TEST(DatafileCheck, RefusesDatafilesWhoseBytesAllegroLeavesUnset)
{
    const struct Case {
        const char *what;
        const char *name;
        std::string (*datafile)(bool unset);
    } cases[] = {
        {"the object count of a packed datafile", "notes",
         [](bool unset) {
             LzssStream stream;
             // The object count follows "ALL." at unpacked offset 4, so here the count itself may
             // be left to the window.
             four_bytes(stream.bytes("ALL."), unset, 4, big_endian(1));
             stream.bytes(name_property("notes") + "ZORP" + big_endian(4) + big_endian(4) + "abcd");
             // Here the whole file is packed, header and all, not one object on its own.
             return "slh!" + stream.packed();
         }},
        {"the bytes of an object of the user's own type", "notes",
         [](bool unset) {
             LzssStream stream;
             // The object's four bytes sit at unpacked offset 0.
             four_bytes(stream, unset, 0, "abcd");
             return packed_object("ZORP", "notes", stream, 4);
         }},
        {"the last character of a font", "font",
         [](bool unset) {
             LzssStream stream;  // one range of mono glyphs from 0, each 1x1
             // Nine bytes come before the range's last character, then four for it and five more,
             // giving the 18 bytes passed as the length.
             four_bytes(stream.bytes(bytes_of({0, 0, 0, 1, 1, 0, 0, 0, 0})), unset, 9, big_endian(0));
             stream.bytes(bytes_of({0, 1, 0, 1, 0x80}));
             return packed_object("FONT", "font", stream, 18);
         }},
    };
    ScratchFolder folder;
    const std::string path = folder / "unset.dat";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The version with every byte given must pass both checks first; only the version with
        // unset bytes must then be refused by both.
        write_file(path, c.datafile(false));
        ASSERT_TRUE(datafile_is_sound(path.c_str()));
        ASSERT_TRUE(datafile_object_is_sound(path.c_str(), c.name));
        write_file(path, c.datafile(true));
        EXPECT_FALSE(datafile_is_sound(path.c_str()));
        EXPECT_FALSE(datafile_object_is_sound(path.c_str(), c.name));
    }
}

// Allegro's search for one object reads the properties of the objects before it and passes them by
// their stored sizes; their content is never read, nor is anything after the object.
TEST(DatafileCheck, LookingForOneObjectNeedsOnlyThatObjectAndTheWayToIt)
{
    ScratchFolder folder;
    const std::string path = folder / "icons.dat";
    // A broken font first, then the object searched for, then one that follows it, all
    // uncompressed.
    make_with_dat(path,
                  {{"broken", "FONT", "colour-font", ""},
                   {"updir", "BMP", "image24", ""},
                   {"after", "ZORP", "bytes", ""}},
                  0);
    std::string bytes = read_file(path);
    const size_t font = first_object_at(bytes);
    // The same range from 10 down to 0 that the first case at 759 writes.
    bytes.replace(font + 5, 8, bytes_of({0, 0, 0, 10, 0, 0, 0, 0}));  // the range from 10 down to 0
    write_file(path, bytes);
    EXPECT_FALSE(datafile_is_sound(path.c_str()));
    EXPECT_TRUE(datafile_object_is_sound(path.c_str(), "updir"));
    EXPECT_TRUE(datafile_object_is_sound(path.c_str(), "UpDir")) << "Allegro compares names without case";
    // A missing name is accepted: the search reads the whole way to the end, and nothing is
    // loaded.
    EXPECT_TRUE(datafile_object_is_sound(path.c_str(), "missing"));
    EXPECT_FALSE(datafile_object_is_sound(path.c_str(), "broken"));

    // The last "ZORP" is the type of "after". Keeping 6 bytes of it leaves that object's first
    // size cut short.
    const size_t after = bytes.rfind("ZORP");
    write_file(path, bytes.substr(0, after + 6));
    EXPECT_TRUE(datafile_object_is_sound(path.c_str(), "updir")) << "what follows is never read";
    // Looking for a missing name must walk past "after", whose header is now cut.
    EXPECT_FALSE(datafile_object_is_sound(path.c_str(), "missing")) << "the way to it is cut";

    // Eight bytes before the font's first byte is its first stored size. 0x00010000 is 65536
    // bytes, far past the end of the file, so the way to "updir" is cut.
    bytes.replace(font - 8, 4, bytes_of({0, 1, 0, 0}));  // the broken object's stored size, too large
    write_file(path, bytes);
    EXPECT_FALSE(datafile_object_is_sound(path.c_str(), "updir"));
}

// Allegro reads "x#y.dat" as the object y.dat of a datafile x when there is one: the check would
// judge the file while Allegro loads the object.
TEST(DatafileCheck, NeverReadsAPathThatAllegroTakesForAnotherDatafilesObject)
{
    ScratchFolder folder;
    const std::string path = folder / "x#y.dat";
    make_with_dat(folder / "sound.dat", {{"logo", "BMP", "image24", ""}}, 0);
    write_file(path, read_file(folder / "sound.dat"));
    // Without a datafile x, Allegro opens "x#y.dat" as a plain file, so the check must judge that
    // file.
    EXPECT_TRUE(datafile_is_sound(path.c_str())) << "no datafile x, so Allegro reads the file";

    make_with_dat(folder / "broken.dat", {{"font", "FONT", "colour-font", ""}}, 0);
    std::string broken = read_file(folder / "broken.dat");
    broken.replace(first_object_at(broken) + 5, 8, bytes_of({0, 0, 0, 10, 0, 0, 0, 0}));  // from 10 down to 0
    // Now x exists and holds a broken font datafile as its object "y.dat".
    DatafileWriter().data("y.dat", broken).save(folder / "x");
    // The path now reads, through Allegro, as the broken bytes rather than the sound copy.
    ASSERT_EQ(read_with_allegro(path), broken);
    // Both checks must judge what Allegro would load through x, and refuse it.
    EXPECT_FALSE(datafile_is_sound(path.c_str()));
    EXPECT_FALSE(datafile_object_is_sound(path.c_str(), "logo"));
}

TEST(DatafileCheck, NeverOpensWhatIsNoRegularFile)
{
    ScratchFolder folder;
    const std::string fifo = folder / "fonts.dat";
    // A fifo with no writer: opening it for reading would block forever.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(datafile_is_sound(fifo.c_str())) << "and returns at once: no writer ever comes";
    EXPECT_FALSE(datafile_object_is_sound(fifo.c_str(), "updir"));
    // A character device, not a regular file, is refused as well.
    EXPECT_FALSE(datafile_is_sound("/dev/null"));
}

}  // namespace
