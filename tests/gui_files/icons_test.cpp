/*
 * Tests the icon table the file browser draws from. The fixture builds the built-in icons before
 * each test and clears them after, and tests read icons back through find_icon. Icons are compared
 * as flat pixel lists, so a single changed pixel or a missing icon shows up.
 * ReplaceFileBrowserIcons is given datafiles from DatafileWriter, from the dat tool or shipped
 * with the viewer, and is checked on the count it returns and on which icons changed. Icons take
 * the colour depth current when they are made or replaced, and masked pixels must stay masked
 * through any conversion.
 */
#include "support/dat_tool.h"
#include "support/datafile_writer.h"
#include "support/scratch_folder.h"

#include "gui/files/file_browser.h"
#include "gui/files/icons.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <map>

using namespace gui::files;

namespace {

// Every pixel of an icon, to tell whether it changed.
std::vector<int> pixels_of(BITMAP *icon)
{
    // Pixels are stored row by row: for a 16x16 icon, pixel (x, y) lands at index y * 16 + x.
    std::vector<int> pixels;
    for (int y = 0; y < icon->h; ++y)
        for (int x = 0; x < icon->w; ++x)
            pixels.push_back(getpixel(icon, x, y));
    return pixels;
}

std::map<std::string, std::vector<int>> all_icons()
{
    std::map<std::string, std::vector<int>> icons;
    for (const char *name : icon_names) {
        BITMAP *icon = find_icon(name);
        // A missing icon maps to an empty list, so a before/after comparison also catches an icon
        // that disappears or appears.
        icons[name] = icon ? pixels_of(icon) : std::vector<int>();
    }
    return icons;
}

class Icons : public ::testing::Test {
protected:
    // Each test starts from freshly made built-in icons, and TearDown clears them so a replacement
    // never leaks into the next test.
    void SetUp() override { make_builtin_icons(); }
    void TearDown() override { clear_icons(); }
};

}  // namespace

TEST_F(Icons, SixBuiltInMaskedIconsAtTheCurrentDepth)
{
    // The map is keyed by pixel list, so emplace fails when an earlier icon had exactly the same
    // pixels, and seen[pixels] then names that earlier icon.
    std::map<std::vector<int>, std::string> seen;
    for (const char *name : icon_names) {
        BITMAP *icon = find_icon(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(bitmap_color_depth(icon), 32) << name;
        EXPECT_EQ(icon->w, 16);
        EXPECT_EQ(icon->h, 16);
        // (0, 15) is the bottom-left corner, which is background in every built-in icon.
        EXPECT_EQ(getpixel(icon, 0, 15), bitmap_mask_color(icon)) << name << ": the background is masked";
        std::vector<int> pixels = pixels_of(icon);
        EXPECT_TRUE(seen.emplace(pixels, name).second) << name << " looks like " << seen[pixels];
    }
    EXPECT_EQ(find_icon("cbmicon"), nullptr);
}

TEST_F(Icons, MadeAtTheDepthCurrentWhenMade)
{
    // The second make_builtin_icons replaces the fixture's 32-bit icons. Going back to 32
    // afterwards leaves already-made icons as they are, so the depth reads 16.
    set_color_depth(16);
    make_builtin_icons();
    set_color_depth(32);
    EXPECT_EQ(bitmap_color_depth(find_icon("isdirectory")), 16);
}

TEST_F(Icons, ADatafileHoldingOnlyUpdirChangesOnlyThatIcon)
{
    ScratchFolder folder;
    // Only "updir" is both an icon name and a bitmap: "makedir" is an icon name holding plain
    // data, and "other" is a bitmap under no icon name, so the count must be 1.
    DatafileWriter()
        .bitmap("updir", 16, 16, 10, 200, 30)
        .data("makedir", "not a bitmap")
        .bitmap("other", 16, 16, 1, 1, 1)
        .save(folder / "tukicons.dat");
    std::map<std::string, std::vector<int>> before = all_icons();

    EXPECT_EQ(ReplaceFileBrowserIcons((folder / "tukicons.dat").c_str()), 1);
    std::map<std::string, std::vector<int>> after = all_icons();
    for (const char *name : icon_names) {
        if (std::string(name) != "updir") {
            EXPECT_EQ(after[name], before[name]) << name;
        }
    }
    BITMAP *updir = find_icon("updir");
    EXPECT_EQ(bitmap_color_depth(updir), 32);
    EXPECT_EQ(getpixel(updir, 0, 0), bitmap_mask_color(updir)) << "the mask colour stays masked";
    // An inner pixel must carry the colour written to the file, while the corner stays masked.
    EXPECT_EQ(getpixel(updir, 5, 5), makecol(10, 200, 30));
    // Unknown names in the file add no icons.
    EXPECT_EQ(find_icon("other"), nullptr);
}

TEST_F(Icons, ReplacementsAreCopiesAtTheCurrentDepth)
{
    ScratchFolder folder;
    // This 8x4 bitmap checks that a replacement keeps its own size rather than being scaled to
    // 16x16.
    DatafileWriter().bitmap("uparrow", 8, 4, 200, 100, 50).save(folder / "icons.dat");
    set_color_depth(16);
    EXPECT_EQ(ReplaceFileBrowserIcons((folder / "icons.dat").c_str()), 1);
    set_color_depth(32);
    BITMAP *uparrow = find_icon("uparrow");
    EXPECT_EQ(bitmap_color_depth(uparrow), 16);
    EXPECT_EQ(uparrow->w, 8);
    EXPECT_EQ(getpixel(uparrow, 0, 0), bitmap_mask_color(uparrow));
    // makecol16 builds the expected 16-bit colour; makecol would use the current depth, 32.
    EXPECT_EQ(getpixel(uparrow, 1, 1), makecol16(200, 100, 50));
}

TEST_F(Icons, AnEightBitReplacementKeepsIndexZeroMasked)
{
    ScratchFolder folder;
    DatafileWriter().bitmap8("isdirectory", 4, 4, 9).save(folder / "icons.dat");
    // An 8-bit icon is converted to the current depth: index 0 must become the mask colour, and
    // index 9 its palette colour, which must not equal the mask.
    EXPECT_EQ(ReplaceFileBrowserIcons((folder / "icons.dat").c_str()), 1);
    BITMAP *icon = find_icon("isdirectory");
    EXPECT_EQ(bitmap_color_depth(icon), 32);
    EXPECT_EQ(getpixel(icon, 0, 0), bitmap_mask_color(icon));
    EXPECT_EQ(getpixel(icon, 1, 1), makecol(getr8(9), getg8(9), getb8(9)));
    EXPECT_NE(getpixel(icon, 1, 1), bitmap_mask_color(icon));
}

TEST_F(Icons, NothingToReplaceFromLeavesTheBuiltInIcons)
{
    ScratchFolder folder;
    // The inputs are no file at all, bytes that are no datafile, a folder named like a datafile,
    // and a datafile without icon names; an empty path and null follow.
    write_file(folder / "garbage.dat", "this is no datafile");
    make_folder_at(folder / "folder.dat");
    DatafileWriter().data("other", "x").save(folder / "unrelated.dat");
    std::map<std::string, std::vector<int>> before = all_icons();
    for (std::string file : {folder / "missing.dat", folder / "garbage.dat", folder / "folder.dat",
                             folder / "unrelated.dat", std::string()})
        EXPECT_EQ(ReplaceFileBrowserIcons(file.c_str()), 0) << file;
    EXPECT_EQ(ReplaceFileBrowserIcons(nullptr), 0);
    EXPECT_EQ(all_icons(), before);
}

TEST_F(Icons, TheViewersOwnIconFileReplacesAllSix)
{
    std::string file = std::string(ZORPA_DATA_DIR) + "/tukicons.dat";
    // The test is skipped, not failed, when no icon file exists at that path.
    if (!exists_at(file))
        GTEST_SKIP() << "no " << file;
    EXPECT_EQ(ReplaceFileBrowserIcons(file.c_str()), 6);
    for (const char *name : icon_names) {
        DATAFILE *object = load_datafile_object(file.c_str(), name);
        ASSERT_NE(object, nullptr) << name;
        BITMAP *original = static_cast<BITMAP *>(object->dat);
        BITMAP *icon = find_icon(name);
        ASSERT_EQ(icon->w, original->w);
        for (int y = 0; y < icon->h; ++y)
            for (int x = 0; x < icon->w; ++x) {
                // A masked original pixel must stay masked. Any other pixel is split with the
                // 32-bit accessors and rebuilt with makecol at the current depth, and the icon
                // must equal it exactly.
                int o = getpixel(original, x, y), i = getpixel(icon, x, y);
                if (o == bitmap_mask_color(original))
                    ASSERT_EQ(i, bitmap_mask_color(icon)) << name;
                else
                    ASSERT_EQ(i, makecol(getr32(o), getg32(o), getb32(o))) << name;
            }
        unload_datafile_object(object);
    }
}

// Icon files as a user makes them with Allegro's dat: every compression, objects of other types
// beside the icon, and objects that are broken but never read on the way to it.
TEST_F(Icons, AnUpdirGrabbedByDatReplacesItWhateverElseTheFileHolds)
{
    // The updir bitmap is preceded in some cases by an object of the user's own type or by a font,
    // which must be passed over on the way to it.
    const DatObject updir{"updir", "BMP", "image24", ""}, custom{"notes", "ZORP", "bytes", ""};
    const DatObject font_first{"font", "FONT", "colour-font", ""};
    const struct Case {
        const char *what;
        std::vector<DatObject> objects;
        int compression;
        bool font_broken;
    } cases[] = {
        {"uncompressed", {updir}, 0, false},
        {"objects compressed one by one", {updir}, 1, false},
        {"the whole file compressed", {updir}, 2, false},
        {"an object of the user's own type first", {custom, updir}, 0, false},
        {"an object of the user's own type, compressed", {custom, updir}, 1, false},
        {"a font first", {font_first, updir}, 1, false},
        {"a broken font first", {font_first, updir}, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::string path = folder / "tukicons.dat";
        make_with_dat(path, c.objects, c.compression);
        if (c.font_broken) {  // its first range from 10 down to 0
            // The eight bytes at 12 + 5 past the font's type tag are patched in the raw file,
            // which is why this case is made with compression 0.
            std::string bytes = read_file(path);
            bytes.replace(bytes.find("FONT") + 12 + 5, 8, std::string("\0\0\0\x0a\0\0\0\0", 8));
            write_file(path, bytes);
        }
        // The icons are remade every round, so the snapshot holds built-ins and not the previous
        // case's updir.
        make_builtin_icons();
        const std::map<std::string, std::vector<int>> before = all_icons();
        EXPECT_EQ(ReplaceFileBrowserIcons(path.c_str()), 1);
        const std::map<std::string, std::vector<int>> after = all_icons();
        for (const char *name : icon_names)
            EXPECT_EQ(after.at(name) == before.at(name), std::string(name) != "updir") << name;
        BITMAP *icon = find_icon("updir");
        EXPECT_EQ(getpixel(icon, 0, 0), bitmap_mask_color(icon));
        EXPECT_EQ(getpixel(icon, 1, 0), makecol(16, 0, 90));
    }
}

TEST_F(Icons, ClearedIconsAreGoneAndCanBeMadeAgain)
{
    // TearDown clears the table again after this, so clear_icons also runs on an empty table.
    clear_icons();
    for (const char *name : icon_names)
        EXPECT_EQ(find_icon(name), nullptr);
    make_builtin_icons();
    EXPECT_NE(find_icon("datadir"), nullptr);
}
