/*
 * Gives each test or benchmark its own temporary working directory, set up so the viewer finds its
 * palette folder and settings file, and writes the plain files and single-object Allegro datafiles
 * that tests read back. The constructor moves into the new directory before it makes anything, so
 * the relative ./pals/ and ./config.ini land inside it. The destructor releases the settings file,
 * steps back out and deletes the whole tree.
 */
#include "scratch_directory.h"

#include "decode/palette.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"

#include <allegro.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

// previous_ is taken in the initialiser, before the body changes the working directory, so the
// destructor returns to where the test started.
ScratchDirectory::ScratchDirectory() : previous_(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "zorpa-XXXXXX").string();
    // mkdtemp writes the generated name over the XXXXXX in place, which is why the writable data()
    // buffer is passed and path_ is only read from pattern afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    fs::current_path(path_);
    fs::create_directory(PALETTE_DIRECTORY);
    // An empty settings file means no palette has been chosen yet.
    write_file(CONFIG_FILE, "");
    storage::use_settings_file(CONFIG_FILE);
}

ScratchDirectory::~ScratchDirectory()
{
    // Let go of ./config.ini while still inside the directory that holds it.
    switch_config_data("", 0);
    // The directory is left before it is deleted. The error_code overload of remove_all keeps a
    // failed removal from throwing out of the destructor.
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void write_file(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // The stream's state is checked after writing, so a file that could not be opened and a write
    // that failed both throw.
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
    // A missing or unreadable file gives an empty string rather than an error.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void write_datafile(const std::string &path, const std::string &object_name, const Bytes &data)
{
    // F_WRITE_NOPACK writes without compression, so the data goes to disk exactly as given.
    PACKFILE *file = pack_fopen(path.c_str(), F_WRITE_NOPACK);
    if (!file)
        throw std::runtime_error("cannot write " + path);
    long size = static_cast<long>(data.size());
    pack_mputl(DAT_MAGIC, file);
    pack_mputl(1, file);  // objects in the datafile
    // The object's name goes in a NAME property ahead of the object, which lets a path ending in
    // "#name" address it.
    pack_mputl(DAT_PROPERTY, file);
    pack_mputl(DAT_NAME, file);
    pack_mputl(static_cast<long>(object_name.size()), file);
    pack_fwrite(object_name.data(), static_cast<long>(object_name.size()), file);
    pack_mputl(DAT_DATA, file);
    pack_mputl(size, file);  // stored size
    pack_mputl(size, file);  // unpacked size: the same, as the object is not compressed
    pack_fwrite(data.data(), size, file);
    pack_fclose(file);
}
