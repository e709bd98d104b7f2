// Picture files for the decoder tests.
#pragma once

#include "support/scratch_folder.h"

#include <random>

constexpr int FULL_PICTURE_SIZE = 9009;  // load address, bitmap, screen bytes, border byte, padding

// A full-length picture with every bitmap byte and every screen byte set to the values given.
Bytes filled_picture(int bitmap_byte, int screen_byte);

// count bytes of noise.
Bytes random_bytes(std::mt19937 &random, int count);
