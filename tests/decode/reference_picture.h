// An independent account of what a decode must give, written from the pixel rule of the picture
// layout, and the comparison of a decoded bitmap with it.
#pragma once

#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

struct Rgb {
    int red, green, blue;
};
using PaletteRgb = std::array<Rgb, 16>;
using PaletteValues = std::array<int, 16>;

// The built-in C64 palette, as the program documents it.
extern const PaletteRgb BUILTIN_RGB;

// makecol of every colour at the current colour depth.
PaletteValues pixel_values(const PaletteRgb &palette);

// The C64 colour number of every pixel (row by row) of the picture file's bytes: the pixel in
// column x, line y is a foreground pixel when bit 7 - (x mod 8) is set in the byte at offset
// 2 + 320*(y/8) + 8*(x/8) + y%8; then the screen byte at 8002 + 40*(y/8) + x/8 gives its colour
// in the high nibble, else in the low one. Bytes past the end of the file read as 0xFF.
std::vector<int> reference_colour_numbers(const Bytes &file);

// Pixel values of the colour numbers in the given palette.
std::vector<int> reference_pixels(const Bytes &file, const PaletteValues &palette);

// The same pixel everywhere.
std::vector<int> uniform_pixels(int value);

struct BitmapDeleter {
    void operator()(BITMAP *bitmap) const { destroy_bitmap(bitmap); }
};
using BitmapPtr = std::unique_ptr<BITMAP, BitmapDeleter>;

// Checks that the bitmap is 320x200 at the current colour depth and holds the expected pixels
// (given as makecol values: only the bits a pixel of that depth stores are compared).
::testing::AssertionResult has_pixels(BITMAP *bitmap, const std::vector<int> &expected);
