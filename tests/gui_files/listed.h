// Looking at listings in tests.
#pragma once

#include "gui/files/listing.h"

#include <string>
#include <vector>

gui::files::Listing list_folder(const std::string &folder, const std::string &masks = "",
                                bool datafiles_as_folders = false);
std::vector<std::string> names_of(const gui::files::Listing &listing);
// The entry of that name, or null.
const gui::files::Entry *find_entry(const gui::files::Listing &listing, const std::string &name);
