// One row of the file browser's list, and the order in which rows are shown.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace gui::files {

enum class EntryKind {
    parent,    // the way up: the enclosing folder, or the folder holding a datafile
    folder,    // a folder of the file system
    datafile,  // an Allegro datafile (or a datafile nested in one) listed like a folder
    file,      // a file, or an object of a datafile
};

struct Entry {
    EntryKind kind = EntryKind::file;
    std::string name;         // the real bytes, for every file operation
    std::string shown;        // the same name made safe to draw (valid UTF-8, no control characters)
    std::uintmax_t size = 0;  // bytes; 0 for folders
    std::time_t modified = 0;
    std::string object_type;  // datafile objects: Allegro's type id ("BMP", "DATA"); empty otherwise
};

// True for the rows that open as a place of their own: the parent entry, folders, datafiles.
bool opens_as_folder(const Entry &entry);

// The list's order: the parent entry, then folders and datafiles, then files; within each group by
// name without regard to ASCII case, names equal that way ordered by their bytes.
bool shown_before(const Entry &a, const Entry &b);

}  // namespace gui::files
