/*
 * Tests load_hires_picture on picture files. One parameterised suite checks which colour number
 * each pixel gets from a set of byte layouts, at every depth in DEPTHS. A second suite checks
 * which paths open and which bytes the decode reads from them, including datafile objects named as
 * "file#OBJECT". Expected images come from builtin_pixels, which maps a colour number for each
 * pixel through the built-in palette, or from reference_pixels. Further tests cover fifos, leaving
 * out the opened flag, a depth at which no bitmap can be made, and reloading the palette named in
 * the saved configuration on each decode.
 */
#include "decode/hires_picture.h"
#include "decode/palette.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"

#include "config_watch.h"
#include "decode_fixtures.h"
#include "picture_files.h"
#include "reference_picture.h"
#include "support/datafile_writer.h"
#include "support/scratch_folder.h"
#include "support/watched_fifo.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <tuple>

namespace {

// Pixel values of the colour numbers that colour_number gives each pixel, in the built-in palette.
std::vector<int> builtin_pixels(const std::function<int(int x, int y)> &colour_number)
{
    // pixel_values packs each colour with makecol at the current depth, so the expected values are
    // in the same form the decoded bitmap stores.
    PaletteValues palette = pixel_values(BUILTIN_RGB);
    std::vector<int> pixels;
    // Rows are outer and columns inner, giving the row-major order y * 320 + x that has_pixels
    // indexes by.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            pixels.push_back(palette[colour_number(x, y)]);
    return pixels;
}

// One byte layout: a name for test output, a maker of the file bytes, and the colour number each
// pixel must decode to.
struct LayoutCase {
    const char *name;
    std::function<Bytes()> file;
    std::function<int(int x, int y)> colour_number;
};

// Lets gtest print a case by its name instead of dumping its function objects.
void PrintTo(const LayoutCase &layout_case, std::ostream *out) { *out << layout_case.name; }

std::vector<LayoutCase> layout_cases()
{
    return {
        {"BitSevenIsLeftmost", [] { return filled_picture(0x80, 0x10); },
         [](int x, int) { return x % 8 == 0 ? 1 : 0; }},
        {"BitZeroIsRightmost", [] { return filled_picture(0x01, 0x10); },
         [](int x, int) { return x % 8 == 7 ? 1 : 0; }},
        {"ScreenBytesGiveBackgroundsRowByRow",
         [] {
             // Every bitmap bit is clear, so each 8x8 cell takes the low nibble i % 16 of its
             // screen byte; cell 41 (x 8 to 15, y 8 to 15) shows colour 9.
             Bytes file = filled_picture(0x00, 0);
             for (int i = 0; i < 1000; ++i)
                 file[8002 + i] = static_cast<unsigned char>(0xF0 | (i % 16));
             return file;
         },
         [](int x, int y) { return (40 * (y / 8) + x / 8) % 16; }},
        {"ScreenBytesGiveForegroundsRowByRow",
         [] {
             // Every bitmap bit is set, so each cell takes the high nibble, which holds i * 7 %
             // 16; cell 3 shows 21 % 16 = 5.
             Bytes file = filled_picture(0xFF, 0);
             for (int i = 0; i < 1000; ++i)
                 file[8002 + i] = static_cast<unsigned char>((i * 7 % 16) << 4);
             return file;
         },
         [](int x, int y) { return (40 * (y / 8) + x / 8) * 7 % 16; }},
        {"SecondAndFortyFirstAndLastScreenBytes",
         [] {
             Bytes file = filled_picture(0x00, 0x00);
             // Screen offset 1 is the second cell of the top row, offset 40 the first cell of the
             // second row, and offset 999 the bottom-right cell; with bitmap bytes 0 each cell
             // shows its low nibble.
             file[8002 + 1] = 0x02;
             file[8002 + 40] = 0x03;
             file[8002 + 999] = 0x04;
             return file;
         },
         [](int x, int y) {
             if (y < 8 && x >= 8 && x < 16)
                 return 2;
             if (y >= 8 && y < 16 && x < 8)
                 return 3;
             return y >= 192 && x >= 312 ? 4 : 0;
         }},
        {"BitmapBytesRunCellByCell",
         [] {
             // Screen byte 0x10 makes set bits colour 1 and clear bits colour 0, so only the bytes
             // changed below show colour 1.
             Bytes file = filled_picture(0x00, 0x10);
             file[3] = 0xFF;     // line 1 of the top-left cell
             file[10] = 0x80;    // line 0 of the second cell, leftmost pixel
             file[322] = 0x01;   // line 8: the first line of the cell below the top-left one
             file[8001] = 0x81;  // the last line of the bottom-right cell
             return file;
         },
         [](int x, int y) {
             // A byte sits at 2 + 320 * (y / 8) + 8 * (x / 8) + y % 8, so offset 3 is y 1 of cell
             // 0, offset 10 is y 0 of cell 1, offset 322 is y 8 of cell 0, and offset 8001 is y
             // 199 of cell 39.
             bool set = (y == 1 && x < 8) || (y == 0 && x == 8) || (y == 8 && x == 7) ||
                        (y == 199 && (x == 312 || x == 319));
             return set ? 1 : 0;
         }},
        {"EqualNibblesGiveFlatCells",
         [] {
             // The fixed seed gives the same noise on every run.
             std::mt19937 random(55);
             // Both nibbles of every screen byte are 5, so whatever the bitmap noise sets or
             // clears, every pixel shows colour 5.
             Bytes file = filled_picture(0, 0x55);
             Bytes noise = random_bytes(random, 8000);
             std::copy(noise.begin(), noise.end(), file.begin() + 2);
             return file;
         },
         [](int, int) { return 5; }},
    };
}

using PictureLayout = CaseAtDepth<LayoutCase>;

TEST_P(PictureLayout, DecodesPixelsFromTheirBytes)
{
    const LayoutCase &layout_case = test_case();
    write_file("picture.qel", layout_case.file());
    // Starts false, so the check passes only if the load sets the flag.
    bool opened = false;
    BitmapPtr picture(load_hires_picture("picture.qel", &opened));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(has_pixels(picture.get(), builtin_pixels(layout_case.colour_number)));
}

// Every layout is crossed with every entry of DEPTHS.
INSTANTIATE_TEST_SUITE_P(Cases, PictureLayout,
                         ::testing::Combine(::testing::ValuesIn(layout_cases()), ::testing::ValuesIn(DEPTHS)),
                         NameWithDepth());

Bytes sample_content()
{
    // The fixed seed makes every call return the same bytes, so a case can compare against a fresh
    // call.
    std::mt19937 random(7);
    return random_bytes(random, FULL_PICTURE_SIZE);
}

// A path to decode, the filesystem state that prepare builds before the decode, and whether the
// open must succeed.
struct OpeningCase {
    const char *name;
    std::function<void()> prepare;
    const char *path;
    Bytes shown;  // the bytes the decode reads: none when the file does not open
    bool opened;
};

void PrintTo(const OpeningCase &opening_case, std::ostream *out) { *out << opening_case.name; }

std::vector<OpeningCase> opening_cases()
{
    // Shared preparation: a datafile pictures.dat holding one object named PIC with the sample
    // content.
    auto datafile = [] { write_datafile("pictures.dat", "PIC", sample_content()); };
    return {
        {"MissingFile", [] {}, "absent.qel", {}, false},
        {"Folder", [] { std::filesystem::create_directory("folder.qel"); }, "folder.qel", {}, false},
        {"DatafileWithoutThatObject", datafile, "pictures.dat#NOPE", {}, false},
        {"MissingDatafile", [] {}, "absent.dat#PIC", {}, false},
        // With no datafile "odd" to hold an object "name.qel", the file of that name is read.
        {"PlainFileWithHashInName", [] { write_file("odd#name.qel", sample_content()); }, "odd#name.qel",
         sample_content(), true},
        {"EmptyFile", [] { write_file("empty.qel", ""); }, "empty.qel", {}, true},
        {"SymbolicLinkToAFile",
         [] {
             write_file("picture.qel", sample_content());
             // The link points at a file holding the sample, and the case expects that content
             // decoded.
             std::filesystem::create_symlink("picture.qel", "link.qel");
         },
         "link.qel", sample_content(), true},
        {"DatafileObject", datafile, "pictures.dat#PIC", sample_content(), true},
        // A file whose name holds "#" is read as it is, even beside a datafile holding that object.
        {"FileWithHashInNameBesideTheDatafileOfItsFirstPart",
         [] {
             // The datafile "ha" holds an object "SH.QEL" with different bytes, so the expected
             // filled_picture shows that the plain file was read instead.
             write_datafile("ha", "SH.QEL", sample_content());
             write_file("ha#sh.qel", filled_picture(0x80, 0x10));
         },
         "ha#sh.qel", filled_picture(0x80, 0x10), true},
        {"ObjectOfADatafileThatIsNotSound",
         [] {
             // The header byte below overstates the object count, and the case expects the object
             // not to open.
             write_datafile("pictures.dat", "PIC", sample_content());
             std::string file = read_file("pictures.dat");
             file[11] = 2;  // the count of objects: one more than there are
             write_file("pictures.dat", file);
         },
         "pictures.dat#PIC",
         {},
         false},
        {"ObjectOfAFolderNamedLikeADatafile",
         [] { std::filesystem::create_directory("pictures.dat"); },
         "pictures.dat#PIC",
         {},
         false},
    };
}

using PictureOpening = DecodeTest<::testing::TestWithParam<OpeningCase>>;

TEST_P(PictureOpening, TellsWhetherTheFileWasRead)
{
    const OpeningCase &opening_case = GetParam();
    opening_case.prepare();
    // Makes an empty configuration current; expect_untouched at the end checks it after the
    // decode.
    ConfigWatch watch("");
    // Preset to the opposite of the expected value, so the check fails unless the decode writes
    // the flag.
    bool opened = !opening_case.opened;
    BitmapPtr picture(load_hires_picture(opening_case.path, &opened));
    EXPECT_EQ(opened, opening_case.opened);
    // When shown is empty, reference_pixels reads every byte as 0xFF: all bitmap bits are set, so
    // every pixel takes the high nibble of 0xFF, colour 15. This holds for a failed open and for
    // the empty file alike.
    EXPECT_TRUE(has_pixels(picture.get(), reference_pixels(opening_case.shown, pixel_values(BUILTIN_RGB))));
    watch.expect_untouched();
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureOpening, ::testing::ValuesIn(opening_cases()), CaseName());

using HiresPicture = DecodeTest<>;

// Opening a fifo for reading can block until a writer appears, so for a plain path and a datafile
// object alike the fifo must stay unopened, the flag must be false, and the picture must be colour
// 15 throughout.
TEST_F(HiresPicture, AFifoIsNeitherOpenedNorWaitedFor)
{
    for (const char *path : {"fifo.qel", "pictures.dat#PIC"}) {
        SCOPED_TRACE(path);
        WatchedFifo fifo(path);
        bool opened = true;
        BitmapPtr picture(load_hires_picture(path, &opened));
        EXPECT_FALSE(fifo.opened());
        EXPECT_FALSE(opened);
        EXPECT_TRUE(has_pixels(picture.get(), uniform_pixels(pixel_values(BUILTIN_RGB)[15])));
    }
    // Nor as the datafile of an object.
    WatchedFifo fifo("fifo.dat");
    // Called without the flag pointer.
    BitmapPtr picture(load_hires_picture("fifo.dat#PIC"));
    EXPECT_FALSE(fifo.opened());
}

TEST_F(HiresPicture, OpenedFlagIsOptional)
{
    // Leaving out the opened pointer still decodes: a missing file gives the picture that is
    // colour 15 throughout.
    BitmapPtr picture(load_hires_picture("absent.qel"));
    EXPECT_TRUE(has_pixels(picture.get(), uniform_pixels(pixel_values(BUILTIN_RGB)[15])));
}

// Every decode loads the palette, so the pane names the palette of this decode even when there is no
// picture to show.
TEST_F(HiresPicture, BitmapThatCannotBeMadeGivesNullAfterLoadingThePalette)
{
    write_file("picture.qel", sample_content());
    write_file("./pals/a.ini", "[pal]\nname = Palette A\n");
    write_file(CONFIG_FILE, "[palette]\nname = a.ini\n");
    // Makes config.ini current, so the palette name a.ini is read from it.
    switch_config_file(CONFIG_FILE);
    // A stale description, so the check below proves that this decode rewrote it.
    std::strcpy(palette_description, "of an earlier decode");
    set_color_depth(12);  // no bitmap can be made at this depth
    bool opened = true;
    // The decode gives no bitmap at this depth and clears the flag, yet the palette named in
    // config.ini has still been loaded.
    EXPECT_EQ(load_hires_picture("picture.qel", &opened), nullptr);
    EXPECT_FALSE(opened);
    EXPECT_STREQ(palette_description, "Palette A");
    EXPECT_STREQ(get_config_string("palette", "name", ""), "a.ini") << "./config.ini is current again";
}

TEST_F(HiresPicture, EachDecodeUsesThePaletteSavedBeforeIt)
{
    write_file("picture.qel", sample_content());
    // The two files differ only in their description and in colour 1's red, so each step can tell
    // which file was used.
    write_file("./pals/a.ini", "[pal]\nname = Palette A\n1r = 1\n");
    write_file("./pals/b.ini", "[pal]\nname = Palette B\n1r = 2\n");
    write_file(CONFIG_FILE, "[palette]\nname = a.ini\n");
    switch_config_file(CONFIG_FILE);

    struct Step {
        const char *description;
        int red_of_white;
    };
    // The first decode must use a.ini; the b.ini choice saved at the end of that step must be the
    // one the second decode uses.
    for (const Step &step : {Step{"Palette A", 1}, Step{"Palette B", 2}}) {
        BitmapPtr picture(load_hires_picture("picture.qel"));
        EXPECT_STREQ(palette_description, step.description);
        PaletteRgb rgb = BUILTIN_RGB;
        // Only colour 1's red comes from the file; every other component stays built-in.
        rgb[1].red = step.red_of_white;
        EXPECT_TRUE(has_pixels(picture.get(), reference_pixels(sample_content(), pixel_values(rgb))));
        // Saving a choice as the configuration panel does.
        set_config_string("palette", "name", "b.ini");
        // Writes the choice to config.ini on disk, where the next decode reads it.
        flush_config_file();
    }
}

}  // namespace
