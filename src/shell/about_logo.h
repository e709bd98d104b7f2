#pragma once

#include <allegro.h>

// The About window's logo: the bitmap that is the second object of logo_datafile, or, when the datafile
// did not load or holds no bitmap there, a placeholder drawn by the program.
BITMAP *about_logo();
