// Listing a place for the file browser: its entries, filtered and in the list's order.
#pragma once

#include "gui/files/entry.h"
#include "gui/files/location.h"

#include <string>
#include <vector>

namespace gui::files {

struct ListOptions {
    std::string masks;                  // files must match one of these ("*.pcx;*.bmp"); empty: all
    bool datafiles_as_folders = false;  // files with the extension "dat" open like folders
};

struct Listing {
    std::vector<Entry> entries;  // the parent entry (if any) first, then as shown_before orders them
    std::string error;           // why the place could not be read; empty when it was
};

// Reads the location. A place that cannot be read gives the error text and a list holding only the
// parent entry, so the user can always go back up.
Listing list_location(const Location &location, const ListOptions &options);

// Whether a file of this name is an Allegro datafile listed as a folder: its extension is "dat" in
// any case.
bool is_datafile_name(const std::string &name);

}  // namespace gui::files
