#include "fuzz_support.h"

#include "readers/config_file.h"
#include "scratch_directory.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

void start_fuzzing()
{
    if (start_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        fail("Allegro could not be initialised");
    // Made after Allegro, so removed before Allegro's own exit handler runs.
    static ScratchDirectory directory;
}

std::string input_text(const uint8_t *data, size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

void fail(const std::string &what)
{
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    std::abort();
}
