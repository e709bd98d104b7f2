// The two sources of a listing: a folder of the file system and an Allegro datafile. Each gives its
// entries unsorted and unfiltered, or false and an error text.
#pragma once

#include "gui/files/entry.h"

#include <string>
#include <vector>

namespace gui::files {

bool read_folder(const std::string &folder, bool datafiles_as_folders, std::vector<Entry> *entries,
                 std::string *error);

// The objects of the datafile at path, inside the nested datafile objects named (outermost first).
// Objects without a name, and the grabber's own information object, are left out; nested datafiles
// are entries of kind datafile.
bool read_datafile(const std::string &path, const std::vector<std::string> &nested,
                   std::vector<Entry> *entries, std::string *error);

}  // namespace gui::files
