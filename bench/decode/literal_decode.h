// The decoding algorithm written out step by step, with no shortcuts: the yardstick that the
// benchmarks measure load_hires_picture against.
#pragma once

#include <allegro.h>

BITMAP *literal_load_hires_picture(const char *path);
