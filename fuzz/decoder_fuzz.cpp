// Arbitrary bytes as a picture file: the decode must not crash and must give every pixel the colour
// that the picture layout says, in the built-in palette (./pals/ holds no palette file).
#include "decode/hires_picture.h"
#include "fuzz_support.h"
#include "reference_picture.h"
#include "support/scratch_folder.h"

#include <allegro.h>

namespace {

const char *const PICTURE_FILE = "picture.qel";

// The first byte, part of the load address that the decoder drops, picks the colour depth.
int depth_for(const Bytes &file)
{
    const int depths[] = {32, 24, 16};
    return file.empty() ? 32 : depths[file[0] % 3];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_fuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes file(data, data + size);
    set_color_depth(depth_for(file));
    write_file(PICTURE_FILE, file);

    bool opened = false;
    BitmapPtr picture(load_hires_picture(PICTURE_FILE, &opened));
    if (!picture)
        fail("no bitmap");
    if (!opened)
        fail("the picture file was not read");
    ::testing::AssertionResult result =
        has_pixels(picture.get(), reference_pixels(file, pixel_values(BUILTIN_RGB)));
    if (!result)
        fail(result.message());
    return 0;
}
