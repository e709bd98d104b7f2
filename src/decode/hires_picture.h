// Decoding of C64 hires pictures in the Art Studio layout: a two-byte load address, 8000 bytes of
// bitmap (40x25 cells of 8 bytes, one bit per pixel, bit 7 leftmost) and 1000 screen bytes (one per
// cell, foreground colour in the high nibble, background colour in the low nibble).
#pragma once

#include <allegro.h>

constexpr int PICTURE_WIDTH = 320;
constexpr int PICTURE_HEIGHT = 200;
constexpr int CELL_SIZE = 8;
constexpr int CELL_COLUMNS = PICTURE_WIDTH / CELL_SIZE;
constexpr int CELL_ROWS = PICTURE_HEIGHT / CELL_SIZE;

constexpr int LOAD_ADDRESS_SIZE = 2;
constexpr int BITMAP_OFFSET = LOAD_ADDRESS_SIZE;
constexpr int BITMAP_SIZE = CELL_COLUMNS * CELL_ROWS * CELL_SIZE;
constexpr int SCREEN_OFFSET = BITMAP_OFFSET + BITMAP_SIZE;
constexpr int SCREEN_SIZE = CELL_COLUMNS * CELL_ROWS;

// Decodes the picture file at path into a new 320x200 memory bitmap at the current colour depth,
// in the palette that load_palette (called first) reads. The path is opened by open_named_file: a
// regular file of that name is read, whatever the name holds, and "file.dat#object" that names no
// file reads an object of a sound Allegro datafile; folders, FIFOs and devices are not opened. Bytes
// at or past the end of the file read as 0xFF; a file that cannot be opened or read is drawn as an
// empty file would be (every pixel palette_colors[15]), and *opened, when given, tells whether the
// file was opened and read.
// Returns nullptr only when the bitmap cannot be created (then the palette is loaded all the same, the
// file is not read and *opened is false); the caller must check for it. The caller owns the bitmap.
BITMAP *load_hires_picture(const char *path, bool *opened = nullptr);

// base raised to exponent in wrapping 32-bit arithmetic; exponent 0 (or below) gives 1.
int int_power(int base, int exponent);
// Bits 4 to 7 of value as a number 0 to 15 (so -1 gives 15).
int high_nibble(int value);
// Bits 0 to 3 of value as a number 0 to 15 (so -1 gives 15).
int low_nibble(int value);
