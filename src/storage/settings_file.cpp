#include "storage/settings_file.h"

#include "readers/config_file.h"
#include "readers/regular_file.h"
#include "storage/memory_file.h"
#include "storage/partial_files.h"

#include <allegro.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

namespace storage {

namespace {

// What the memory file holds while Allegro has not written it: Allegro's text is empty or ends in a
// line break.
const char unwritten[] = "-";

struct Settings {
    MemoryFile memory;
    std::string path;        // the settings file, absolute
    std::string unsaved;     // text Allegro wrote that is not in the settings file yet
    bool changed = false;    // unsaved holds such a text
    bool in_memory = false;  // Allegro writes the settings to the memory file
};

// Never destroyed: the toolkit's shut-down saves the settings, and may run from an exit handler.
Settings &settings()
{
    static auto *settings = new Settings;
    return *settings;
}

// The text of the file at path; empty when it is missing or not a plain file. The whole of it is kept,
// however long: what is read here is written back at the next save.
std::string read_text(const std::string &path)
{
    std::vector<unsigned char> bytes;
    read_regular_file(path.c_str(), LONG_MAX, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Takes what Allegro wrote to the memory file since the last look, if it wrote it whole.
std::string take_written(Settings &s, int allegro_error)
{
    std::string text = s.memory.read();
    if (text == unwritten)
        return "";
    s.memory.hold(unwritten);
    if (allegro_error)
        return std::string("the settings could not be written out: ") + std::strerror(allegro_error);
    s.unsaved = text;
    s.changed = true;
    return "";
}

}  // namespace

void use_settings_file(const std::string &path)
{
    Settings &s = settings();
    std::error_code unknown_folder;
    std::string absolute = std::filesystem::absolute(path, unknown_folder).lexically_normal().string();
    if (unknown_folder)
        absolute = path;
    if (s.in_memory && s.path == absolute)
        save_settings();
    s.path = absolute;
    s.changed = false;
    const std::string text = read_text(path);
    // The configuration in use writes itself out as it goes: into the memory file, before that is
    // filled anew.
    switch_config_data("", 0);
    s.in_memory = s.memory.error() == 0 && s.memory.hold(text);
    if (s.in_memory)
        switch_config_file(s.memory.path().c_str());
    else
        switch_config_data(text.data(), static_cast<int>(text.size()));
    s.in_memory = s.in_memory && s.memory.hold(unwritten);
}

std::string save_settings()
{
    errno = 0;
    flush_config_file();
    const int allegro_error = errno;
    Settings &s = settings();
    if (s.path.empty())
        return "";
    if (!s.in_memory)
        return std::string("the settings cannot be kept in memory: ") +
               std::strerror(s.memory.error() ? s.memory.error() : ENOMEM);
    std::string why = take_written(s, allegro_error);
    if (!why.empty() || !s.changed)
        return why;
    if (int error = write_whole_file(s.path, s.unsaved))
        return write_failure(error);
    s.changed = false;
    return "";
}

}  // namespace storage
