/*
 * Reads a palette file by making it Allegro's configuration, or empty data for a null path, and
 * takes [pal] entries from it; destruction makes CONFIG_FILE current again.
 */
#include "decode/palette_file.h"

#include "readers/config_file.h"
#include "storage/settings_file.h"

#include <allegro.h>

#include <cstdio>

namespace {

const char *const PALETTE_SECTION = "pal";

}  // namespace

PaletteFileReader::~PaletteFileReader() { storage::use_settings_file(CONFIG_FILE); }

void PaletteFileReader::open(const char *path)
{
    if (path)
        switch_config_file(path);
    else
        switch_config_data("", 0);
}

const char *PaletteFileReader::description(const char *fallback) const
{
    return get_config_string(PALETTE_SECTION, "name", fallback);
}

int PaletteFileReader::component(int colour, char channel, int default_value) const
{
    char key_name[8];  // not "key", which is Allegro's keyboard state
    // Keys such as "15b" need four bytes with their NUL, well within eight.
    std::snprintf(key_name, sizeof key_name, "%d%c", colour, channel);
    return read_config_hex(PALETTE_SECTION, key_name, default_value);
}
