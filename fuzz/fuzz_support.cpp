#include "fuzz_support.h"

#include "support/headless_allegro.h"
#include "support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>

void start_fuzzing()
{
    if (!start_headless_allegro())
        fail("Allegro could not be initialised");
    // Made after Allegro, so removed before Allegro's own exit handler runs.
    static RunFolder directory;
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
