/*
 * Checks how file-name bytes become text for the screen and how that text is cut to a width.
 * display_name keeps well-formed UTF-8 and writes '?' for each malformed byte and a single '?' for
 * each control character, whatever its length. name_to_fit shortens the stem with a three-dot mark
 * and keeps what follows the last dot.
 */
#include "gui/files/display_name.h"

#include <gtest/gtest.h>

using gui::files::display_name;

TEST(DisplayName, KeepsWellFormedTextAndReplacesEverythingElse)
{
    struct Case {
        const char *why;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"plain ASCII", "pic.qel", "pic.qel"},
        {"markup characters are plain text here", "a_b~c#d", "a_b~c#d"},
        {"two-byte UTF-8", "gr\xC3\xBC\xC3\x9F.qel", "gr\xC3\xBC\xC3\x9F.qel"},
        {"three- and four-byte UTF-8", "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"Latin-1 byte", "caf\xE9.qel", "caf?.qel"},
        {"stray continuation bytes", "\x80\xBF", "??"},
        {"sequence cut short at the end", "a\xE2\x82", "a??"},
        {"sequence cut short by ASCII", "\xC3z", "?z"},
        {"overlong form of '/'", "\xC0\xAF", "??"},
        {"overlong three-byte form", "\xE0\x80\xAF", "???"},
        {"surrogate half", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"control characters",
         "a\tb\nc\x7F"
         "d",
         "a?b?c?d"},
        {"C1 control as one character",
         "a\xC2\x85"
         "b",
         "a?b"},
        {"empty", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(display_name(c.bytes), c.shown) << c.why;
}

// The toolkit's font is eight pixels a character.
TEST(NameToFit, CutsTheStemWithAMarkAndKeepsTheExtension)
{
    struct Case {
        const char *why;
        std::string shown;
        int characters;
        std::string fitted;
    } cases[] = {
        {"fits exactly", "checkerboard.qel", 16, "checkerboard.qel"},
        {"one pixel short", "checkerboard.qel", 15, "checkerbo...qel"},
        {"the last dot starts the extension", "archive.tar.gz", 11, "archiv...gz"},
        {"no extension: the end goes", "a_name_without_extension", 10, "a_name_..."},
        {"a leading dot starts no extension", ".profile_of_the_user", 10, ".profil..."},
        {"an extension that leaves no room", "a.very_long_extension", 8, "a.ver..."},
        {"whole UTF-8 characters",
         "gr\xC3\xBC\xC3\x9F"
         "e_aus_der_ferne.qel",
         10, "gr\xC3\xBC\xC3\x9F...qel"},
        {"too narrow for any of it", "ab", 1, "..."},
    };
    // Widths are given in characters and turned into pixels here. For example, archive.tar.gz at
    // 11 characters, 88 pixels, keeps six stem characters, the three-dot mark and gz, eleven in
    // all.
    for (const Case &c : cases)
        EXPECT_EQ(gui::files::name_to_fit(c.shown, c.characters * 8), c.fitted) << c.why;
}
