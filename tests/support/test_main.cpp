// The main of every test program: Allegro started headless as the viewer starts it, the screen a
// memory bitmap the toolkit draws on, then the tests.
#include "support/headless_allegro.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!start_headless_allegro() || !make_memory_screen()) {
        std::fprintf(stderr, "Allegro could not be initialised\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
