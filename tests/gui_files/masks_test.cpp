/*
 * Tests the mask functions the listing uses to filter file names. '*' matches any run and '?'
 * exactly one character, case is ignored, masks are split from a ';' list, and a name can be
 * matched against any of several masks.
 */
#include "gui/files/masks.h"

#include <gtest/gtest.h>

using namespace gui::files;

TEST(Masks, MatchWildcardsWithoutRegardToCase)
{
    // The whole name must match: ".pcx" fits "*.pcx" because '*' may match nothing, but
    // "pic.pcx.bak" does not. The long run of 'a's holds no 'c', so every placement of the stars
    // must fail.
    struct Case {
        const char *name;
        const char *mask;
        bool matches;
    } cases[] = {
        {"pic.pcx", "*.pcx", true},
        {"PIC.PCX", "*.pcx", true},
        {"pic.Pcx", "*.PCX", true},
        {"pic.pcx.bak", "*.pcx", false},
        {"pcx", "*.pcx", false},
        {".pcx", "*.pcx", true},
        {"pic.pc", "*.pcx", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"a.qel", "?.qel", true},
        {"ab.qel", "?.qel", false},
        {"abcabd", "*abd", true},
        {"abcab", "*abd", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
        {"pic.qel", "pic.qel", true},
        {"xpic.qel", "pic.qel", false},
        {"a.b.c", "*.*", true},
        {"no-dot", "*.*", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matches_mask(c.name, c.mask), c.matches) << c.name << " against " << c.mask;
}

TEST(Masks, SplitAtSemicolonsDroppingSpacesAndEmptyOnes)
{
    // Spaces around each mask are dropped while inner ones stay, as in "my file.*", and empty
    // pieces are dropped.
    struct Case {
        const char *text;
        std::vector<std::string> masks;
    } cases[] = {
        {"*.pcx", {"*.pcx"}},
        {"*.pcx;*.bmp", {"*.pcx", "*.bmp"}},
        {" *.pcx ; *.bmp ;", {"*.pcx", "*.bmp"}},
        {";;", {}},
        {"", {}},
        {"my file.*", {"my file.*"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(split_masks(c.text), c.masks) << '"' << c.text << '"';
}

TEST(Masks, AnyOfSeveralAndNoneAtAll)
{
    std::vector<std::string> pictures = split_masks("*.pcx;*.bmp");
    EXPECT_TRUE(matches_any("a.bmp", pictures));
    EXPECT_TRUE(matches_any("a.PCX", pictures));
    EXPECT_FALSE(matches_any("a.tga", pictures));
    // An empty list matches every name, in line with an empty mask text listing every file.
    EXPECT_TRUE(matches_any("a.tga", {}));
}
