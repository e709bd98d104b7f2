#include "palette_cases.h"

#include "decode/palette.h"

#include <cstdint>
#include <cstdio>

namespace {

const char *const FALLBACK = "error reading palette file [using def. pal]";

std::string config_naming(const std::string &name) { return "[palette]\nname = " + name + "\n"; }

// A palette file with a description and all 48 colour keys, in lower-case hexadecimal.
std::string full_palette_text(const std::string &description, const PaletteRgb &palette)
{
    std::string text = "[pal]\nname = " + description + "\n";
    for (int n = 0; n < 16; ++n) {
        char lines[64];
        std::snprintf(lines, sizeof lines, "%dr = %x\n%dg = %x\n%db = %x\n", n, palette[n].red, n,
                      palette[n].green, n, palette[n].blue);
        text += lines;
    }
    return text;
}

std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Lines of ASCII text ending in a character of two, three and four bytes, at every length around the
// sizes of Allegro's line buffer (256, 512, 1024 bytes), under keys no one reads.
std::string long_lines()
{
    std::string text;
    for (int length :
         {250, 251, 252, 253, 254, 255, 256, 506, 507, 508, 509, 510, 1018, 1019, 1020, 1021, 1022})
        for (const char *wide : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
            text += "k = " + repeated("a", length - 4) + wide + "\n";
    return text;
}

// Names of exactly the longest length that fits beside "./pals/", and one byte longer.
const std::string LONGEST_NAME = repeated("n", 243) + ".ini";
const std::string TOO_LONG_NAME = repeated("n", 244) + ".ini";

}  // namespace

const PaletteRgb FILE_RGB = [] {
    PaletteRgb palette{};
    for (int n = 0; n < 16; ++n)
        palette[n] = {n * 16 + 1, 255 - n * 16, n * 7 + 3};
    return palette;
}();

std::vector<PaletteCase> palette_cases()
{
    const std::string full = full_palette_text("Everything from the file", FILE_RGB);
    return {
        {"FreshConfigurationWithoutDefaultFile", "", {}, FALLBACK, {}},
        {"DefaultFileServesFreshConfiguration",
         "",
         {{"default", "[pal]\nname = Plain default\n5g = 12\n"}},
         "Plain default",
         {{5, 'g', 0x12}}},
        {"StoredNameWithoutExtensionFindsNothing", config_naming("mine"), {{"mine.ini", full}}, FALLBACK, {}},
        {"FullFile", config_naming("full.ini"), {{"full.ini", full}}, "Everything from the file", {}, true},
        {"OnlyOneComponent",
         config_naming("one.ini"),
         {{"one.ini", "[pal]\n2r = ff\n"}},
         FALLBACK,
         {{2, 'r', 255}}},
        {"KeysOutsideSectionIgnored",
         config_naming("outside.ini"),
         {{"outside.ini", "name = Above\n2r = ff\n[other]\n3g = 11\n[pal]\n4b = 22\n[later]\n5r = 33\n"}},
         FALLBACK,
         {{4, 'b', 0x22}}},
        {"NamesMatchedWithoutCase",
         config_naming("upper.ini"),
         {{"upper.ini", "[PAL]\nNAME = Shouting\n2R = ff\n15G = 1\n"}},
         "Shouting",
         {{2, 'r', 255}, {15, 'g', 1}}},
        {"DecimalLookingValueReadAsHexUnclamped",
         config_naming("decimal.ini"),
         {{"decimal.ini", "[pal]\n2r = 138\n"}},
         FALLBACK,
         {{2, 'r', 0x138}}},
        {"HexadecimalForms",
         config_naming("forms.ini"),
         {{"forms.ini", "[pal]\n3r = 8a\n3g = 8A\n3b = 0x8A\n4r = 0X8a\n"}},
         FALLBACK,
         {{3, 'r', 138}, {3, 'g', 138}, {3, 'b', 138}, {4, 'r', 138}}},
        {"EmptyValueTakesBuiltinValue",
         config_naming("empty.ini"),
         {{"empty.ini", "[pal]\n2r =\n"}},
         FALLBACK,
         {}},
        {"NonHexadecimalText",
         config_naming("letters.ini"),
         {{"letters.ini", "[pal]\n2r = g5\n2g = 1g\n"}},
         FALLBACK,
         {{2, 'r', 0}, {2, 'g', 1}}},
        {"NegativeValueUnclamped",
         config_naming("negative.ini"),
         {{"negative.ini", "[pal]\n6b = -1\n"}},
         FALLBACK,
         {{6, 'b', -1}}},
        // Read as where a long has 32 bits: a positive number beyond it reads -1, a negative one stops
        // at the smallest.
        {"NumbersBeyond32Bits",
         config_naming("large.ini"),
         {{"large.ini", "[pal]\n2r = 80000000\n2g = 100000000\n2b = 1000000FF\n3r = -80000001\n"
                        "3g = 7fffffff\n3b = 0x7FFFFFFF\n"}},
         FALLBACK,
         {{2, 'r', -1}, {2, 'g', -1}, {2, 'b', -1}, {3, 'r', INT32_MIN}, {3, 'g', INT32_MAX}, {3, 'b', -1}}},
        {"FirstOfDuplicateKeysCounts",
         config_naming("twice.ini"),
         {{"twice.ini", "[pal]\nname = First\nname = Second\n2r = 10\n2r = 20\n"}},
         "First",
         {{2, 'r', 0x10}}},
        {"EmptyDescriptionFallsBack",
         config_naming("nameless.ini"),
         {{"nameless.ini", "[pal]\nname =\n"}},
         FALLBACK,
         {}},
        {"EmptyFile", config_naming("blank.ini"), {{"blank.ini", ""}}, FALLBACK, {}},
        {"LongDescriptionCut",
         config_naming("long.ini"),
         {{"long.ini", "[pal]\nname = " + repeated("x", 300) + "\n"}},
         repeated("x", 255),
         {}},
        // 128 two-byte characters need 256 bytes; only 127 of them fit beside the terminator.
        {"LongDescriptionCutBetweenCharacters",
         config_naming("wide.ini"),
         {{"wide.ini", "[pal]\nname = " + repeated("\xC3\xA9", 128) + "\n"}},
         repeated("\xC3\xA9", 127),
         {}},
        // Allegro's parser wrote such characters past the end of its line buffer.
        {"LongLinesEndingInWideCharacters",
         config_naming("lines.ini") + "[other]\n" + long_lines(),
         {{"lines.ini", "[pal]\n" + long_lines() + "name = " + repeated("a", 247) + "\xF0\x9F\x98\x80\n" +
                            long_lines() + "2r = ff\n"}},
         repeated("a", 247) + "\xF0\x9F\x98\x80",
         {{2, 'r', 255}}},
        {"LongestNameFits",
         config_naming(LONGEST_NAME),
         {{LONGEST_NAME, "[pal]\nname = Longest\n1b = 0\n"}},
         "Longest",
         {{1, 'b', 0}}},
        // Malformed UTF-8 that Allegro's own reader never finished: each such byte reads as a
        // character of its own, so the file gives its palette and its description byte for byte.
        {"MalformedTextReadByteByByte",
         config_naming("odd.ini"),
         {{"odd.ini", "[pal]\nname = Odd \xFD\xBF\xBF\xBF\xBF\xBF\n2r = ff\n"}},
         "Odd \xFD\xBF\xBF\xBF\xBF\xBF",
         {{2, 'r', 255}}},
        {"MalformedTextAnywhereInTheFile",
         config_naming("tail.ini"),
         {{"tail.ini", "[pal]\nname = Tail\n2r = ff\n[other]\n\xFF\x81\x81\x81\x81\x81\x81\x81\n"}},
         "Tail",
         {{2, 'r', 255}}},
        {"MalformedTextInTheConfiguration",
         config_naming("chosen.ini") +
             "[other]\nkey = \xFD\xBF\xBF\xBF\xBF\xBF\n\xFF\x81\x81\x81\x81\x81\x81\x81\n",
         {{"chosen.ini", "[pal]\nname = Chosen\n2r = ff\n"}},
         "Chosen",
         {{2, 'r', 255}}},
        {"MalformedTextAsThePaletteName", config_naming("\xFD\xBF\xBF\xBF\xBF\xBF.ini"), {}, FALLBACK, {}},
        // Neither the file named nor the one its cut-down path would name is read.
        {"TooLongNameGivesBuiltinPalette",
         config_naming(TOO_LONG_NAME),
         {{TOO_LONG_NAME, "[pal]\nname = Too long\n1b = 0\n"},
          {TOO_LONG_NAME.substr(0, LONGEST_NAME.size()), "[pal]\nname = Cut\n1b = 0\n"}},
         FALLBACK,
         {}},
    };
}

PaletteRgb expected_rgb(const PaletteCase &palette_case)
{
    PaletteRgb palette = palette_case.replaces_every_colour ? FILE_RGB : BUILTIN_RGB;
    for (const ComponentChange &change : palette_case.changes) {
        Rgb &rgb = palette[change.colour];
        (change.channel == 'r' ? rgb.red : change.channel == 'g' ? rgb.green : rgb.blue) = change.value;
    }
    return palette;
}

void write_palette_files(const PaletteCase &palette_case)
{
    for (const PaletteFile &file : palette_case.files)
        write_file(std::string(PALETTE_DIRECTORY) + file.name, file.text);
}

void PrintTo(const PaletteCase &palette_case, std::ostream *out) { *out << palette_case.name; }
