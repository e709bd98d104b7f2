// Runs the decoder and storage tests on Allegro without any display: memory bitmaps only.
#include "readers/config_file.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (start_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "Allegro could not be initialised\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
