/*
 * Checks whether text would stall Allegro's configuration reader. The first test feeds byte
 * strings straight to text_stalls_allegro. The second writes a plain file, a stalling file and a
 * datafile holding the same stalling text as an object, then asks file_stalls_allegro about each
 * way of naming a palette within ./pals/.
 */
#include "decode/stalling_text.h"

#include "decode/palette.h"
#include "decode_test.h"
#include "scratch_directory.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const char *name;
    std::string text;
    bool stalls;
};

// Each case pairs a byte string with whether it should stall. The names give the encoded forms the
// cases are built from.
TEST(StallingText, OnlyCharactersFrom0x40000000Stall)
{
    const TextCase cases[] = {
        {"empty", "", false},
        {"plain", "[pal]\nname = Plain\n", false},
        {"valid UTF-8", "Pal\xC3\xA9tte \xE2\x82\xAC", false},
        {"Latin-1", "K\xFCnstler \xFF\xFE\xFD", false},
        {"six-byte form of 0x7FFFFFFF", "x\xFD\xBF\xBF\xBF\xBF\xBFy", true},
        {"eight-byte form wrapping to 0x41041041", "\xFF\x81\x81\x81\x81\x81\x81\x81", true},
        {"eight-byte form wrapping to a negative value", "\xFF\x83\x83\x83\x83\x83\x83\x83", false},
        {"six-byte form cut short by the end", "\xFD\xBF\xBF\xBF\xBF", false},
        {"after a NUL", std::string("a\0\xFD\xBF\xBF\xBF\xBF\xBF", 8), true},
    };
    // The case name is printed with a failure, so a failing case can be told from the others.
    for (const TextCase &c : cases)
        EXPECT_EQ(text_stalls_allegro(c.text), c.stalls) << c.name;
}

struct FileCase {
    const char *name;
    const char *palette_name;  // the stored name, within ./pals/
    bool stalls;
};

using StallingFiles = DecodeTest<::testing::TestWithParam<FileCase>>;

// Files are looked at as Allegro's configuration reader takes them, datafile objects included.
TEST_P(StallingFiles, AreReadAsAllegroReadsThem)
{
    // The same stalling text is written as a plain file and as the STALLS object, so only the way
    // of reaching it differs between the cases.
    const std::string stalling = "[pal]\nname = \xFD\xBF\xBF\xBF\xBF\xBF\n";
    write_file("./pals/plain.ini", "[pal]\nname = Plain\n");
    write_file("./pals/stalls.ini", stalling);
    write_datafile("./pals/palettes.dat", "STALLS", Bytes(stalling.begin(), stalling.end()));
    const FileCase &c = GetParam();
    // The palette name is appended straight onto PALETTE_DIRECTORY, as the viewer forms the path.
    // "palettes.dat#STALLS" uses Allegro's # syntax to name an object inside a datafile.
    EXPECT_EQ(file_stalls_allegro((std::string(PALETTE_DIRECTORY) + c.palette_name).c_str()), c.stalls);
}

// CaseName turns each FileCase's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Forms, StallingFiles,
                         ::testing::Values(FileCase{"PlainFile", "plain.ini", false},
                                           FileCase{"StallingFile", "stalls.ini", true},
                                           FileCase{"StallingDatafileObject", "palettes.dat#STALLS", true},
                                           FileCase{"MissingDatafileObject", "palettes.dat#NONE", false},
                                           FileCase{"MissingFile", "missing.ini", false},
                                           FileCase{"Folder", ".", false}),
                         CaseName());

}  // namespace
