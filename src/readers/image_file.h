// Image files of the formats that Allegro tells by their extension: .bmp, .lbm, .pcx and .tga. They
// are read by the readers of image_format.h, never by Allegro's own loaders, which crash on crafted
// files.
#pragma once

struct BITMAP;

// Whether the name's extension, in any case, is that of one of these formats.
bool is_image_file_name(const char *name);

// The image in the file at path, read in the format of its extension, as a new memory bitmap at the
// colour depth given. Null when the file does not open as open_named_file opens it, is no image of
// that format that the readers take, or is larger than they read.
BITMAP *load_image_file(const char *path, int depth);
