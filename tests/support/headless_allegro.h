// Allegro as the viewer starts it, but headless: for the tests, the benchmarks, the fuzz targets and
// the soak run.
#pragma once

// Starts Allegro through the viewer's own start (strict UTF-8 text, allegro.cfg read byte by byte)
// with no system driver: no display, mouse or keyboard, and the toolkit plays its script instead.
// Once per process; false when Allegro does not start.
bool start_headless_allegro();

// Makes the screen a memory bitmap of 800x600 at 32 bits per pixel for the toolkit to draw on, and
// 32 bits the depth of the bitmaps made from then on; false when it cannot be made.
bool make_memory_screen();
