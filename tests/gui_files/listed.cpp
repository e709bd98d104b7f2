/*
 * Helpers for listing tests: list a folder with masks, take a listing's names in order, or find an
 * entry by name.
 */
#include "listed.h"

using namespace gui::files;

Listing list_folder(const std::string &folder, const std::string &masks, bool datafiles_as_folders)
{
    ListOptions options;
    options.masks = masks;
    options.datafiles_as_folders = datafiles_as_folders;
    // The path goes through folder_location first, so relative or unnormalised paths are listed as
    // their absolute form.
    return list_location(folder_location(folder), options);
}

std::vector<std::string> names_of(const Listing &listing)
{
    std::vector<std::string> names;
    for (const Entry &entry : listing.entries)
        names.push_back(entry.name);
    return names;
}

// The result points into listing.entries, so it is valid only while that listing lives; the first
// match wins.
const Entry *find_entry(const Listing &listing, const std::string &name)
{
    for (const Entry &entry : listing.entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}
