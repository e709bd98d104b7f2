/*
 * Checks the palette files shipped under data/pals against what the viewer needs. Each shipped
 * file must load with its own readable description and all 48 colour keys in range. The builtin
 * copies must match the built-in colours, and a fresh configuration must fall back to the shipped
 * default. A palette is loaded by copying it into ./pals/, naming it in ./config.ini and calling
 * load_palette.
 */
#include "decode/palette.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"

#include "decode_fixtures.h"
#include "reference_picture.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class ShippedPalettes : public DecodeTest<> {
protected:
    // Copies the palette file into ./pals/ and loads it as the chosen palette.
    void load_shipped(const fs::path &file)
    {
        // copy_file refuses to overwrite, so each file name can be loaded only once in a test.
        fs::copy_file(file, fs::path(PALETTE_DIRECTORY) / file.filename());
        write_file(CONFIG_FILE, "[palette]\nname = " + file.filename().string() + "\n");
        switch_config_file(CONFIG_FILE);
        load_palette();
    }
};

TEST_F(ShippedPalettes, EachGivesADescriptionOfItsOwnAndAllColourKeys)
{
    int files = 0;
    std::set<std::string> descriptions;
    // Each shipped file is loaded as the chosen palette and then read again raw, to check its
    // description and its keys.
    for (const auto &entry : fs::directory_iterator(fs::path(ZORPA_DATA_DIR) / "pals")) {
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        load_shipped(entry.path());
        EXPECT_STRNE(palette_description, PALETTE_FALLBACK_DESCRIPTION);
        // insert reports false for a description already seen, so two files sharing one
        // description fail here.
        EXPECT_TRUE(descriptions.insert(palette_description).second) << "told apart from the others";
        EXPECT_EQ(std::string(palette_description).find_first_of("_~#"), std::string::npos)
            << "the description would be read as label markup";

        // The shipped file itself becomes the configuration here, so its [pal] keys are read
        // exactly as written.
        switch_config_file(entry.path().string().c_str());
        for (int n = 0; n < 16; ++n)
            for (const char *channel : {"r", "g", "b"}) {
                // The keys are named like "0r" to "15b". A missing key returns -1, so it fails the
                // range check.
                int value = get_config_hex("pal", (std::to_string(n) + channel).c_str(), -1);
                EXPECT_TRUE(value >= 0 && value <= 255) << n << channel << " = " << value;
            }
        // Switches back to the scratch settings file before the next file is loaded.
        switch_config_file(CONFIG_FILE);
    }
    EXPECT_GE(files, 3);
}

// builtin.ini to choose in the panel, and default, which a fresh configuration reads.
TEST_F(ShippedPalettes, TheBuiltinCopiesEqualTheBuiltinPalette)
{
    const PaletteValues builtin = pixel_values(BUILTIN_RGB);
    for (const char *name : {"builtin.ini", "default"}) {
        SCOPED_TRACE(name);
        load_shipped(fs::path(ZORPA_DATA_DIR) / "pals" / name);
        for (int n = 0; n < 16; ++n)
            EXPECT_EQ(palette_colors[n], builtin[n]) << "colour " << n;
    }
}

// A newcomer's run folder, filled from data/ with no palette chosen, names a real palette.
TEST_F(ShippedPalettes, AFreshConfigurationReadsTheShippedDefault)
{
    // ./pals/ is filled while ./config.ini names no palette, so load_palette must pick the default
    // on its own.
    fs::copy(fs::path(ZORPA_DATA_DIR) / "pals", PALETTE_DIRECTORY);
    write_file(CONFIG_FILE, "");
    set_config_file(CONFIG_FILE);
    load_palette();
    EXPECT_STREQ(palette_description, "Default: built-in C64 colours");
    const PaletteValues builtin = pixel_values(BUILTIN_RGB);
    EXPECT_TRUE(std::equal(builtin.begin(), builtin.end(), palette_colors));
}

}  // namespace
