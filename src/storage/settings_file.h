// The settings file: Allegro's configuration, read from it and written back to it whole. Allegro
// writes a configuration in place, and does so whenever another one replaces it; here it knows the
// settings by the name of a file in memory, so whatever it writes goes there, and save_settings
// writes that text to the settings file all or nothing.
#pragma once

#include <string>

// The viewer's settings file: Allegro's current configuration for the whole run, except while palette
// files are read (decode/palette_file.h).
constexpr const char *CONFIG_FILE = "./config.ini";

namespace storage {

// Makes the settings file at path Allegro's configuration, read afresh from disk, as set_config_file
// does; a change to the same file that Allegro holds but that was not saved is saved first.
void use_settings_file(const std::string &path);

// Writes Allegro's configuration out (flush_config_file) and, when the settings changed, writes them
// to the settings file. Returns "", or why the file could not be written: it is then as it was, and
// the change is tried again at the next save.
std::string save_settings();

}  // namespace storage
