/*
 * Sets up and checks a test's expectation: afterwards, Allegro's configuration is ./config.ini as
 * read from disk, and the palette folder is unchanged.
 */
#include "config_watch.h"

#include "decode/palette.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> read_palette_files()
{
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::directory_iterator(PALETTE_DIRECTORY))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? read_file(entry.path().string()) : "(not a file)";
    return files;
}

}  // namespace

ConfigWatch::ConfigWatch(const std::string &config_text)
{
    // The file is written twice around switch_config_file with different probe values. A later
    // read of "disk" therefore shows that the configuration was reloaded from the file rather than
    // kept in memory.
    write_file(CONFIG_FILE, config_text + "\n[probe]\nvalue = memory\n");
    switch_config_file(CONFIG_FILE);
    write_file(CONFIG_FILE, config_text + "\n[probe]\nvalue = disk\n");
    palette_files_ = read_palette_files();
}

void ConfigWatch::expect_untouched() const
{
    EXPECT_STREQ(get_config_string("probe", "value", "(none)"), "disk")
        << "./config.ini is not the current configuration as stored on disk";
    EXPECT_EQ(read_palette_files(), palette_files_) << "a palette file was written or created";
}
