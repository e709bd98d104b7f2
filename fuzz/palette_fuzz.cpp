// Arbitrary bytes as a palette file or as ./config.ini: load_palette must not crash, must leave a
// NUL-terminated description, must make ./config.ini current again as stored on disk, must write no
// palette file, and must give the built-in palette when the stored name leaves no file to read.
//
// The first byte picks what the rest is: even, the palette file ./pals/fuzz.ini that ./config.ini
// names; odd, the text of ./config.ini, whose [palette] name may name any file (./pals/ then holds a
// full palette c64.ini and a partial one named default).
#include "decode/palette.h"
#include "fuzz_support.h"
#include "readers/config_file.h"
#include "reference_picture.h"
#include "storage/settings_file.h"
#include "support/scratch_folder.h"

#include <allegro.h>

#include <cstring>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

const std::string FUZZED_PALETTE = std::string(PALETTE_DIRECTORY) + "fuzz.ini";

using FileContents = std::map<std::string, std::string>;

FileContents palette_files()
{
    FileContents files;
    for (const auto &entry : fs::directory_iterator(PALETTE_DIRECTORY))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? read_file(entry.path()) : "(folder)";
    return files;
}

// Makes ./config.ini with a [probe] value of "memory" the current configuration, then stores it on
// disk with the value "disk": after load_palette the value tells which of the two is current. The
// probe comes first, since the first occurrence of a key counts.
void set_config(const std::string &text)
{
    write_file(CONFIG_FILE, "[probe]\nvalue = memory\n" + text);
    switch_config_file(CONFIG_FILE);
    write_file(CONFIG_FILE, "[probe]\nvalue = disk\n" + text);
}

// True when the stored name leaves nothing to read: its path is too long for the loader, or names
// nothing on disk (a name with "#" may name an object of a datafile, so it is left out).
bool names_no_file(const std::string &name)
{
    std::string path = PALETTE_DIRECTORY + name;
    if (path.size() >= PALETTE_PATH_SIZE)
        return true;
    std::error_code error;
    return name.find('#') == std::string::npos && !fs::exists(path, error) && !error;
}

void check_builtin_palette()
{
    if (std::string(palette_description) != PALETTE_FALLBACK_DESCRIPTION)
        fail(std::string("the description of no file is \"") + palette_description + "\"");
    PaletteValues builtin = pixel_values(BUILTIN_RGB);
    for (int colour = 0; colour < PALETTE_COLOR_COUNT; ++colour)
        if (palette_colors[colour] != builtin[colour])
            fail("colour " + std::to_string(colour) + " of no file is not the built-in one");
}

void write_fixed_palettes()
{
    std::string full = "[pal]\nname = C64 from a file\n";
    for (int colour = 0; colour < PALETTE_COLOR_COUNT; ++colour)
        for (char channel : {'r', 'g', 'b'})
            full += std::to_string(colour) + channel + " = " + std::to_string(10 + colour) + "\n";
    write_file(std::string(PALETTE_DIRECTORY) + "c64.ini", full);
    write_file(std::string(PALETTE_DIRECTORY) + DEFAULT_PALETTE_NAME, "[pal]\n2r = ff\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_fuzzing();
    set_color_depth(32);
    write_fixed_palettes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    std::string text = input_text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        write_file(FUZZED_PALETTE, text);
        set_config("[palette]\nname = fuzz.ini\n");
    } else {
        fs::remove(FUZZED_PALETTE);
        set_config(text);
    }
    FileContents before = palette_files();
    bool reads_no_file = names_no_file(get_config_string("palette", "name", DEFAULT_PALETTE_NAME));

    load_palette();

    if (!std::memchr(palette_description, '\0', sizeof palette_description))
        fail("the description is not NUL-terminated");
    if (std::string(get_config_string("probe", "value", "(none)")) != "disk")
        fail("./config.ini is not the current configuration as stored on disk");
    if (palette_files() != before)
        fail("a palette file was written, created or removed");
    if (reads_no_file)
        check_builtin_palette();
    return 0;
}
