#include "decode/palette.h"

#include "decode/palette_file.h"

#include <allegro.h>

#include <cstdio>

int palette_colors[PALETTE_COLOR_COUNT];
char palette_description[PALETTE_DESCRIPTION_SIZE];

namespace {

struct Rgb {
    int red, green, blue;
};

// The C64 colours as the program draws them when no palette file supplies a value.
const Rgb builtin_palette[PALETTE_COLOR_COUNT] = {
    {0, 0, 0},        // black
    {255, 255, 255},  // white
    {138, 31, 0},     // red
    {101, 207, 170},  // cyan
    {165, 58, 159},   // purple
    {79, 176, 21},    // green
    {26, 15, 144},    // blue
    {240, 234, 80},   // yellow
    {160, 69, 0},     // orange
    {63, 31, 0},      // brown
    {202, 122, 111},  // light red
    {69, 69, 69},     // dark grey
    {128, 128, 128},  // grey
    {149, 255, 149},  // light green
    {79, 144, 186},   // light blue
    {186, 186, 186},  // light grey
};

// Builds "./pals/" followed by the name in path; false when the whole of it does not fit.
bool make_palette_path(char (&path)[PALETTE_PATH_SIZE], const char *name)
{
    int length = std::snprintf(path, sizeof path, "%s%s", PALETTE_DIRECTORY, name);
    return length >= 0 && length < PALETTE_PATH_SIZE;
}

}  // namespace

void load_palette()
{
    char path[PALETTE_PATH_SIZE] = "";
    // The name must be copied into the path before the switch below releases it.
    const char *name = get_config_string("palette", "name", DEFAULT_PALETTE_NAME);
    // A name too long for the path names no file we could open; cutting it would open another file
    // than the one the user chose. No file stands in for it, so the palette comes out as for a missing
    // file: built-in colours, fallback description.
    PaletteFileReader palette;
    palette.open(make_palette_path(path, name) ? path : nullptr);

    // Copies whole characters only: a description longer than the buffer is cut to what fits.
    ustrzcpy(palette_description, sizeof palette_description,
             palette.description(PALETTE_FALLBACK_DESCRIPTION));

    for (int colour = 0; colour < PALETTE_COLOR_COUNT; ++colour) {
        const Rgb &builtin = builtin_palette[colour];
        palette_colors[colour] = makecol(palette.component(colour, 'r', builtin.red),
                                         palette.component(colour, 'g', builtin.green),
                                         palette.component(colour, 'b', builtin.blue));
    }
    // The settings file is current again as the reader goes.
}
