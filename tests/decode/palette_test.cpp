/*
 * Tests load_palette, which fills palette_colors and palette_description from the palette file
 * under ./pals/ that the current configuration names. A parameterised suite runs every form in
 * palette_cases() at every depth. It checks the description, checks each colour against makecol of
 * the expected components, and checks that the configuration is left as it was. Other tests cover
 * a file edited between loads, an unsaved setting written back, and a configuration file deleted
 * from disk.
 */
#include "decode/palette.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"

#include "config_watch.h"
#include "decode_fixtures.h"
#include "palette_cases.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <tuple>

namespace {

// The colours are packed by makecol with no graphics mode set, so it must follow set_color_depth.
TEST(ColorDepth, MakecolFollowsSetColorDepthWithoutGraphicsMode)
{
    struct DepthCase {
        int depth, white, red_bits;
    };
    // At 16 bits white fills all 16 bits and red gets 5 of them; 24 and 32 bits both give 0xFFFFFF
    // with 8 red bits.
    const DepthCase cases[] = {{16, 0xFFFF, 5}, {24, 0xFFFFFF, 8}, {32, 0xFFFFFF, 8}};
    for (const DepthCase &c : cases) {
        set_color_depth(c.depth);
        EXPECT_EQ(makecol(255, 255, 255), c.white) << c.depth;
        EXPECT_EQ(std::bitset<32>(makecol(255, 0, 0)).count(), size_t(c.red_bits)) << c.depth;
        BITMAP *bitmap = create_bitmap(8, 8);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap_color_depth(bitmap), c.depth);
        destroy_bitmap(bitmap);
    }
}

using PaletteFiles = CaseAtDepth<PaletteCase>;

TEST_P(PaletteFiles, GiveTheirPalette)
{
    const PaletteCase &palette_case = test_case();
    write_palette_files(palette_case);
    ConfigWatch watch(palette_case.config_text);

    load_palette();

    EXPECT_EQ(palette_description, palette_case.description);
    PaletteRgb rgb = expected_rgb(palette_case);
    // Each expected colour is packed with makecol at the depth the case runs at, so it matches the
    // loader's values only if the loader packed them at that same depth.
    for (int n = 0; n < PALETTE_COLOR_COUNT; ++n)
        EXPECT_EQ(palette_colors[n], makecol(rgb[n].red, rgb[n].green, rgb[n].blue))
            << "colour " << n << " should be " << rgb[n].red << ", " << rgb[n].green << ", " << rgb[n].blue;
    watch.expect_untouched();
}

INSTANTIATE_TEST_SUITE_P(Forms, PaletteFiles,
                         ::testing::Combine(::testing::ValuesIn(palette_cases()),
                                            ::testing::ValuesIn(DEPTHS)),
                         NameWithDepth());

using PaletteLoader = DecodeTest<>;

TEST_F(PaletteLoader, FileEditedOnDiskAppliesToNextLoad)
{
    write_file("./pals/edited.ini", "[pal]\nname = Before\n0r = 1\n");
    write_file(CONFIG_FILE, "[palette]\nname = edited.ini\n");
    switch_config_file(CONFIG_FILE);
    load_palette();
    EXPECT_STREQ(palette_description, "Before");
    // Only 0r is set, so colour 0 packs as red 1 with the built-in green and blue of 0.
    EXPECT_EQ(palette_colors[0], makecol(1, 0, 0));

    // The file is rewritten without switching configuration, and the next load must read the new
    // contents.
    write_file("./pals/edited.ini", "[pal]\nname = After\n0r = 2\n");
    load_palette();
    EXPECT_STREQ(palette_description, "After");
    EXPECT_EQ(palette_colors[0], makecol(2, 0, 0));
}

TEST_F(PaletteLoader, UnsavedSettingIsWrittenBackBeforeTheSwitch)
{
    // This setting exists only in memory; the test requires it to reach config.ini on disk and to
    // stay readable after the load.
    set_config_string("probe", "unsaved", "kept");
    load_palette();
    EXPECT_NE(read_file(CONFIG_FILE).find("kept"), std::string::npos);
    EXPECT_STREQ(get_config_string("probe", "unsaved", ""), "kept");
}

TEST_F(PaletteLoader, ConfigurationGoneFromDiskComesBackEmpty)
{
    write_file("./pals/chosen.ini", "[pal]\nname = Chosen\n");
    write_file(CONFIG_FILE, "[palette]\nname = chosen.ini\n");
    switch_config_file(CONFIG_FILE);
    // The file is gone from disk while its contents stay in memory.
    std::remove(CONFIG_FILE);

    load_palette();
    EXPECT_STREQ(palette_description, "Chosen");  // the name was taken from memory
    EXPECT_STREQ(get_config_string("palette", "name", "(none)"), "(none)");
    EXPECT_FALSE(std::filesystem::exists(CONFIG_FILE));

    // The first load left an empty configuration, so this load finds no palette name and falls
    // back.
    load_palette();
    EXPECT_STREQ(palette_description, "error reading palette file [using def. pal]");
}

}  // namespace
