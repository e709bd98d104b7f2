/*
 * Starts Allegro once with no system driver, and gives the toolkit an 800x600 memory bitmap as its
 * screen.
 */
#include "support/headless_allegro.h"

#include "readers/config_file.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

bool start_headless_allegro()
{
    static const bool started = start_allegro(SYSTEM_NONE, &errno, atexit) == 0;
    return started;
}

bool make_memory_screen()
{
    set_color_depth(32);
    screen = create_bitmap(800, 600);
    return screen != nullptr;
}
