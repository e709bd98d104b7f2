#include "decode/hires_picture.h"

#include "decode_fixtures.h"
#include "picture_files.h"
#include "reference_picture.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {

// Lengths from 0 to past a full picture, in slices that can run side by side.
constexpr int LONGEST = FULL_PICTURE_SIZE + 100;
constexpr int SLICE = 700;

using PictureLengths = DecodeTest<::testing::TestWithParam<int>>;

// A file cut after any byte decodes as its bytes say, every byte past the end reading as 0xFF.
TEST_P(PictureLengths, CutFileReadsMissingBytesAsFF)
{
    std::mt19937 random(2024);
    Bytes whole = random_bytes(random, LONGEST);
    PaletteValues palette = pixel_values(BUILTIN_RGB);
    int first = GetParam();
    for (int length = first; length < first + SLICE && length <= LONGEST; ++length) {
        Bytes cut(whole.begin(), whole.begin() + length);
        write_file("cut.qel", cut);
        bool opened = false;
        BitmapPtr picture(load_hires_picture("cut.qel", &opened));
        ASSERT_TRUE(opened) << "length " << length;
        ASSERT_TRUE(has_pixels(picture.get(), reference_pixels(cut, palette))) << "length " << length;
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, PictureLengths, ::testing::Range(0, LONGEST + 1, SLICE),
                         [](const auto &slice) { return "From" + std::to_string(slice.param); });

}  // namespace
