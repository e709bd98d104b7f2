// What the file browser tells about an entry: in its list row and in its properties window.
#pragma once

#include "gui/files/entry.h"
#include "gui/files/location.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace gui::files {

struct Properties {
    std::string name;  // display-safe
    std::string size;  // exact, in bytes; empty for folders
    std::string date;
    std::string type;   // the registered type's label, or the kind of entry
    std::string error;  // set when the entry is gone; the other fields are then empty
};

// The entry as it is now: a file or folder is looked at again, so one removed since the listing
// gives an error.
Properties properties_of(const Location &location, const Entry &entry);

// "512 bytes", "1.5 KB", "12.0 MB" (1 KB is 1024 bytes).
std::string size_text(std::uintmax_t bytes);
// Local time, "2024-05-01 13:07".
std::string date_text(std::time_t when);
// The type's label for a registered extension, else "Folder", "Allegro datafile", "Datafile object
// (BMP)" or "File".
std::string type_label(const Entry &entry);

}  // namespace gui::files
