// Palette settings and palette files of every form, each with the palette it must give.
#pragma once

#include "reference_picture.h"

#include <ostream>
#include <string>
#include <vector>

struct PaletteFile {
    std::string name;  // within ./pals/
    std::string text;
};

struct ComponentChange {
    int colour;
    char channel;  // 'r', 'g' or 'b'
    int value;
};

struct PaletteCase {
    const char *name;         // identifier of the case
    std::string config_text;  // ./config.ini
    std::vector<PaletteFile> files;
    std::string description;               // palette_description expected
    std::vector<ComponentChange> changes;  // expected components that differ from the built-in ones
    bool replaces_every_colour = false;    // when set, every component comes from FILE_RGB instead
};

// A palette unlike the built-in one in every component, for files that give all 48 keys.
extern const PaletteRgb FILE_RGB;

std::vector<PaletteCase> palette_cases();

// The components the case must give.
PaletteRgb expected_rgb(const PaletteCase &palette_case);

// Writes the case's palette files; its configuration is made current by a ConfigWatch.
void write_palette_files(const PaletteCase &palette_case);

void PrintTo(const PaletteCase &palette_case, std::ostream *out);
