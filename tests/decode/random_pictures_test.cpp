/*
 * Decodes random noise under every palette case at every depth and compares each picture with
 * reference_pixels mapped through the case's expected palette, also checking the description and
 * that the configuration is untouched.
 */
#include "decode/hires_picture.h"
#include "decode/palette.h"

#include "config_watch.h"
#include "decode_fixtures.h"
#include "palette_cases.h"
#include "picture_files.h"
#include "reference_picture.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <tuple>

namespace {

using RandomPictures = CaseAtDepth<PaletteCase>;

// Noise of random lengths, some cut inside the screen bytes, decodes as the reference says under
// every form of palette file.
TEST_P(RandomPictures, MatchTheReference)
{
    const PaletteCase &palette_case = test_case();
    write_palette_files(palette_case);
    PaletteRgb rgb = expected_rgb(palette_case);
    // Seeding with the depth gives each depth its own lengths and bytes, the same on every run.
    std::mt19937 random(depth());
    std::uniform_int_distribution<int> any_length(0, FULL_PICTURE_SIZE + 50);
    // A length from 8002 to 9002 ends the file in or just after the screen bytes, so some cells
    // read their screen byte as 0xFF.
    std::uniform_int_distribution<int> inside_screen_bytes(8002, 9002);
    for (int length : {FULL_PICTURE_SIZE, any_length(random), inside_screen_bytes(random)}) {
        Bytes file = random_bytes(random, length);
        write_file("noise.qel", file);
        // A new watch for each decode makes the case's configuration current again before that
        // decode.
        ConfigWatch watch(palette_case.config_text);
        BitmapPtr picture(load_hires_picture("noise.qel"));
        EXPECT_TRUE(has_pixels(picture.get(), reference_pixels(file, pixel_values(rgb))))
            << "length " << length;
        EXPECT_EQ(palette_description, palette_case.description);
        watch.expect_untouched();
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, RandomPictures,
                         ::testing::Combine(::testing::ValuesIn(palette_cases()),
                                            ::testing::ValuesIn(DEPTHS)),
                         NameWithDepth());

}  // namespace
