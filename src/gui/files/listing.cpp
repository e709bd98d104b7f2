/*
 * Builds a Listing: reads a folder or a datafile into a scratch list, adds the parent entry, keeps
 * what opens as a folder or matches a mask, and sorts the result.
 */
#include "gui/files/listing.h"

#include "gui/files/masks.h"
#include "gui/files/sources.h"

#include <allegro.h>

#include <algorithm>
#include <strings.h>

namespace gui::files {

namespace {

Entry parent_entry()
{
    Entry parent;
    parent.kind = EntryKind::parent;
    parent.name = "..";
    parent.shown = "..";
    return parent;
}

}  // namespace

// The comparison ignores case, so "GAME.DAT" and "a.Dat" both count.
bool is_datafile_name(const std::string &name) { return strcasecmp(get_extension(name.c_str()), "dat") == 0; }

Listing list_location(const Location &location, const ListOptions &options)
{
    Listing listing;
    std::vector<Entry> found;
    bool read = location.in_datafile
                    ? read_datafile(location.path, location.nested, &found, &listing.error)
                    : read_folder(location.path, options.datafiles_as_folders, &found, &listing.error);
    if (has_parent(location))
        listing.entries.push_back(parent_entry());
    if (!read)
        return listing;
    std::vector<std::string> masks = split_masks(options.masks);
    // One extra slot for the parent entry pushed above.
    listing.entries.reserve(found.size() + 1);
    // Entries that open as folders are kept whatever the masks, so the user can still move into
    // them.
    for (Entry &entry : found)
        if (opens_as_folder(entry) || matches_any(entry.name, masks))
            listing.entries.push_back(std::move(entry));
    std::sort(listing.entries.begin(), listing.entries.end(), shown_before);
    return listing;
}

}  // namespace gui::files
