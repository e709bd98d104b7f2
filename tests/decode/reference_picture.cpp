/*
 * Computes the pictures the decoder must give. reference_colour_numbers picks, for each of the
 * 320x200 pixels, the high or low nibble of its cell's screen byte according to that pixel's bit
 * in the bitmap, reading bytes past the end of the file as 0xFF. reference_pixels maps those
 * numbers through packed palette values. has_pixels compares a bitmap with them pixel by pixel,
 * after masking each expected value to the bits a pixel keeps at the current depth.
 */
#include "reference_picture.h"

#include <sstream>

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;

int byte_at(const Bytes &file, int offset)
{
    // A cut file thus decodes as if padded with 0xFF.
    return offset < static_cast<int>(file.size()) ? file[offset] : 0xFF;
}

// The bits a pixel of the current colour depth keeps of a colour value.
int stored_bits(int value)
{
    // A 16-bit or 24-bit pixel keeps only its low 16 or 24 bits, so expected values are masked to
    // match what getpixel returns; any other depth compares the whole value.
    switch (get_color_depth()) {
    case 16:
        return value & 0xFFFF;
    case 24:
        return value & 0xFFFFFF;
    default:
        return value;
    }
}

}  // namespace

const PaletteRgb BUILTIN_RGB = {{
    {0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF},
    {0x8A, 0x1F, 0x00},
    {0x65, 0xCF, 0xAA},
    {0xA5, 0x3A, 0x9F},
    {0x4F, 0xB0, 0x15},
    {0x1A, 0x0F, 0x90},
    {0xF0, 0xEA, 0x50},
    {0xA0, 0x45, 0x00},
    {0x3F, 0x1F, 0x00},
    {0xCA, 0x7A, 0x6F},
    {0x45, 0x45, 0x45},
    {0x80, 0x80, 0x80},
    {0x95, 0xFF, 0x95},
    {0x4F, 0x90, 0xBA},
    {0xBA, 0xBA, 0xBA},
}};

PaletteValues pixel_values(const PaletteRgb &palette)
{
    PaletteValues values{};
    for (size_t n = 0; n < palette.size(); ++n)
        values[n] = makecol(palette[n].red, palette[n].green, palette[n].blue);
    return values;
}

std::vector<int> reference_colour_numbers(const Bytes &file)
{
    std::vector<int> numbers;
    numbers.reserve(WIDTH * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Each cell is 8 consecutive bytes, one per line, and a row of 40 cells takes 320
            // bytes; for x 9, y 10 the offset is 2 + 320 + 8 + 2 = 332.
            int bits = byte_at(file, 2 + 320 * (y / 8) + 8 * (x / 8) + y % 8);
            int screen_byte = byte_at(file, 8002 + 40 * (y / 8) + x / 8);
            // Bit 7 is the leftmost pixel of a cell, so x % 8 = 0 tests bit 7.
            bool foreground = (bits >> (7 - x % 8)) & 1;
            numbers.push_back(foreground ? screen_byte >> 4 : screen_byte & 0x0F);
        }
    }
    return numbers;
}

std::vector<int> reference_pixels(const Bytes &file, const PaletteValues &palette)
{
    std::vector<int> pixels = reference_colour_numbers(file);
    for (int &pixel : pixels)
        pixel = palette[pixel];
    return pixels;
}

std::vector<int> uniform_pixels(int value) { return std::vector<int>(WIDTH * HEIGHT, value); }

::testing::AssertionResult has_pixels(BITMAP *bitmap, const std::vector<int> &expected)
{
    if (!bitmap)
        return ::testing::AssertionFailure() << "no bitmap";
    // Size and depth are checked first, so getpixel only reads a bitmap of the expected shape.
    if (bitmap->w != WIDTH || bitmap->h != HEIGHT || bitmap_color_depth(bitmap) != get_color_depth())
        return ::testing::AssertionFailure() << "bitmap is " << bitmap->w << "x" << bitmap->h << " at "
                                             << bitmap_color_depth(bitmap) << " bits per pixel";
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            int want = stored_bits(expected[y * WIDTH + x]);
            int got = getpixel(bitmap, x, y);
            // Every mismatch is counted but only the first is described, which keeps the failure
            // message short.
            if (got != want && wrong++ == 0)
                first << std::hex << "first at (" << std::dec << x << ", " << y << "): 0x" << std::hex << got
                      << " instead of 0x" << want;
        }
    }
    if (wrong)
        return ::testing::AssertionFailure() << wrong << " pixels differ; " << first.str();
    return ::testing::AssertionSuccess();
}
