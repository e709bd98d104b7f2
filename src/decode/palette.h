// The sixteen C64 screen colours and their description, loaded from the palette file that
// ./config.ini names.
#pragma once

// Directory of the palette files, and the name used when ./config.ini names none.
constexpr const char *PALETTE_DIRECTORY = "./pals/";
constexpr const char *DEFAULT_PALETTE_NAME = "default";

// Shown instead of a description when the palette file has none (or cannot be read).
constexpr const char *PALETTE_FALLBACK_DESCRIPTION = "error reading palette file [using def. pal]";

constexpr int PALETTE_COLOR_COUNT = 16;
// Room for the description: 255 bytes of text and the terminating NUL.
constexpr int PALETTE_DESCRIPTION_SIZE = 256;
// Room for "./pals/" and the stored name: a name of up to 247 bytes fits.
constexpr int PALETTE_PATH_SIZE = 255;

// Pixel values at the colour depth in force at the last load_palette, indexed by C64 colour number.
extern int palette_colors[PALETTE_COLOR_COUNT];
// Description of the palette loaded last.
extern char palette_description[PALETTE_DESCRIPTION_SIZE];

// Reads the palette file named by [palette] name of the configuration held in memory and rebuilds
// palette_colors (with makecol at the current colour depth) and palette_description. Every value the
// file lacks, and every value when the file is missing or unreadable, comes from the built-in palette.
// Components are passed to makecol as read, with no clamping. Requires ./config.ini to be the current
// configuration; on return it is current again, read afresh from disk. Palette files are only read.
void load_palette();
