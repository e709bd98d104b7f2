#include "decode/hires_picture.h"

#include "decode_fixtures.h"
#include "reference_picture.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

const std::string SAMPLES[] = {"ZX-FLORD.PIC", "from_hermires01.art", "tomahawk-fromzx.art"};

// The pixels of a binary PPM of 320x200, as makecol values at the current colour depth.
std::vector<int> read_ppm(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();  // the one whitespace byte before the pixels
    if (magic != "P6" || width != 320 || height != 200 || maximum != 255)
        throw std::runtime_error(path + " is not a 320x200 binary PPM");
    std::vector<int> pixels;
    unsigned char rgb[3];
    while (pixels.size() < 320 * 200 && file.read(reinterpret_cast<char *>(rgb), 3))
        pixels.push_back(makecol(rgb[0], rgb[1], rgb[2]));
    if (pixels.size() != 320 * 200)
        throw std::runtime_error(path + " is cut short");
    return pixels;
}

using SamplePictures = CaseAtDepth<std::string>;

// Real pictures decoded in the built-in palette look as their reference renders.
TEST_P(SamplePictures, MatchTheirRenders)
{
    const std::filesystem::path samples = ZORPA_SAMPLES_DIR;
    const std::string picture_path = (samples / test_case()).string();
    bool opened = false;
    BitmapPtr picture(load_hires_picture(picture_path.c_str(), &opened));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(has_pixels(picture.get(), read_ppm(picture_path + ".ppm")));
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePictures,
                         ::testing::Combine(::testing::ValuesIn(SAMPLES), ::testing::ValuesIn(DEPTHS)),
                         NameWithDepth());

}  // namespace
