/*
 * Scratch folders are made by mkdtemp and removed with everything in them. WorkingFolder makes one
 * the process's working folder and points Allegro's configuration and the settings at config.ini
 * in it. RunFolder adds the palette folder. The file helpers read and write whole files as raw
 * bytes.
 */
#include "support/scratch_folder.h"

#include "decode/palette.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string &base)
{
    fs::path folder = base.empty() ? fs::temp_directory_path() : fs::path(base);
    // mkdtemp replaces the six X's in the buffer itself, hence a string's data(). Each call makes
    // a new folder under a unique name.
    std::string pattern = (folder / "zorpa-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder in " + folder.string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Errors are ignored so the destructor never throws.
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::operator/(const std::string &name) const { return path_ + "/" + name; }

WorkingFolder::WorkingFolder() : previous_(fs::current_path().string())
{
    // The folder is entered before use_config, so config.ini is written inside it.
    fs::current_path(path());
    use_config("");
}

WorkingFolder::~WorkingFolder()
{
    switch_config_data("", 0);
    fs::current_path(previous_);
}

void WorkingFolder::use_config(const std::string &text)
{
    // Written before storage reads it, so the settings seen are exactly text.
    write_file(CONFIG_FILE, text);
    storage::use_settings_file(CONFIG_FILE);
}

RunFolder::RunFolder() { fs::create_directory(PALETTE_DIRECTORY); }

void write_file(const std::string &path, const std::string &contents)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
    // Checked after writing, so both a failed open and a failed write throw.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void write_file(const std::string &path, const Bytes &bytes)
{
    write_file(path, std::string(bytes.begin(), bytes.end()));
}

std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    // A missing or unreadable file reads as empty instead of throwing.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string read_with_allegro(const std::string &path, const char *mode)
{
    std::string bytes;
    if (PACKFILE *file = pack_fopen(path.c_str(), mode)) {
        for (int c; (c = pack_getc(file)) != EOF;)
            bytes += static_cast<char>(c);
        pack_fclose(file);
    }
    return bytes;
}

void make_folder_at(const std::string &path) { fs::create_directories(path); }

bool exists_at(const std::string &path)
{
    std::error_code ignored;
    // symlink_status counts a dangling symbolic link as existing, and any error counts as absent.
    return fs::exists(fs::symlink_status(path, ignored));
}

std::vector<std::string> names_in(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &item : fs::directory_iterator(folder))
        names.push_back(item.path().filename().string());
    // directory_iterator gives no set order; sorting makes the result comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}
