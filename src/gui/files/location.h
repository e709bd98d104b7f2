// A place the file browser lists: a folder, or an Allegro datafile (maybe nested in others) listed like
// a folder, and the paths of what it holds.
#pragma once

#include "gui/files/entry.h"

#include <string>
#include <vector>

namespace gui::files {

struct Location {
    std::string path;                 // an absolute folder, or the outermost datafile
    bool in_datafile = false;         // path is a datafile whose objects are listed
    std::vector<std::string> nested;  // datafile objects opened inside it, outermost first

    bool operator==(const Location &other) const;
};

// The folder given, made absolute against the current folder and lexically normal ("a/./b/../c" is
// "a/c"), without a trailing slash except for the root.
Location folder_location(const std::string &folder);

// The path of a name listed at the location: "folder/name", or Allegro's "file.dat#name" form
// ("file.dat#SUB/name" inside a nested datafile).
std::string full_path(const Location &location, const std::string &name);

// The location's own path as shown above its list, in the same form.
std::string location_path(const Location &location);

// Whether the location has a parent entry: everything but the root folder.
bool has_parent(const Location &location);
// The folder or datafile one step up; the root folder is its own parent.
Location parent_of(const Location &location);
// The place that opening the entry leads to (for the parent entry, the parent).
Location opened(const Location &location, const Entry &entry);

}  // namespace gui::files
