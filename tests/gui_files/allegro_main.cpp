// Runs the file browser's tests on Allegro without any display, at 32 bits per pixel, the screen a
// memory bitmap of 800x600 that the toolkit draws on.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "Allegro could not be initialised\n");
        return 1;
    }
    set_color_depth(32);
    screen = create_bitmap(800, 600);
    return RUN_ALL_TESTS();
}
