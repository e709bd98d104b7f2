// Arbitrary bytes as an image file of one format, IMAGE_FORMAT being its extension, loaded as the file
// browser's preview and the toolkit's images load it. Nothing may crash, and what is loaded must be a
// bitmap at the depth asked for, within the sizes the readers take.
#include "fuzz_support.h"
#include "readers/image_file.h"
#include "readers/image_format.h"
#include "support/scratch_folder.h"

#include <allegro.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_fuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = std::string("image.") + IMAGE_FORMAT;
    write_file(path, Bytes(data, data + size));
    BITMAP *image = load_image_file(path.c_str(), 32);
    if (!image)
        return 0;
    if (image->w < 1 || image->h < 1 || image->w > largest_image_side || image->h > largest_image_side ||
        static_cast<long>(image->w) * image->h > most_image_pixels)
        fail("an image larger than the readers take");
    if (bitmap_color_depth(image) != 32)
        fail("an image at another depth than asked for");
    destroy_bitmap(image);
    return 0;
}
