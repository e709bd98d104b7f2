/*
 * Picks a reader from a table keyed by file extension, reads the whole named file into memory,
 * decodes it into a Picture of 0xRRGGBB pixels, and copies that picture into a new Allegro bitmap
 * at the requested depth.
 */
#include "readers/image_file.h"

#include "readers/image_format.h"
#include "readers/named_file.h"

#include <allegro.h>

#include <strings.h>

namespace {

struct Format {
    const char *extension;
    bool (*read)(const FileBytes &file, Picture &picture);
};

const Format formats[] = {
    {"bmp", read_bmp_image},
    {"lbm", read_lbm_image},
    {"pcx", read_pcx_image},
    {"tga", read_tga_image},
};

const Format *format_of(const char *name)
{
    const char *extension = get_extension(name);
    // The comparison ignores case, so "IMAGE.BMP" finds the bmp reader; no match gives null.
    for (const Format &format : formats)
        if (strcasecmp(extension, format.extension) == 0)
            return &format;
    return nullptr;
}

// The largest file read: the largest image uncompressed at 4 bytes a pixel, with room for headers,
// palettes and what run-length packets add.
const long most_file_bytes = 4 * most_image_pixels + (1L << 20);

BITMAP *bitmap_of(const Picture &picture, int depth)
{
    BITMAP *bitmap = create_bitmap_ex(depth, picture.width, picture.height);
    if (!bitmap)
        return nullptr;
    const uint32_t *colour = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x, ++colour)
            putpixel(bitmap, x, y, makecol_depth(depth, *colour >> 16, *colour >> 8 & 0xFF, *colour & 0xFF));
    return bitmap;
}

}  // namespace

bool is_image_file_name(const char *name) { return name && format_of(name); }

BITMAP *load_image_file(const char *path, int depth)
{
    const Format *format = path ? format_of(path) : nullptr;
    FileBytes file;
    Picture picture;
    // The format is checked first, so a file with an unknown extension is never opened or read.
    if (!format || !read_named_file(path, most_file_bytes, file) || !format->read(file, picture))
        return nullptr;
    return bitmap_of(picture, depth);
}
