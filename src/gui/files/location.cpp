/*
 * Describes and moves between browser places: a Location is a folder path, or a datafile path with
 * the chain of objects opened inside it. folder_location normalises folder paths, full_path and
 * location_path build display paths from a Location, and opened and parent_of give the Location
 * one step down or up.
 */
#include "gui/files/location.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace gui::files {

namespace {

std::string normal_folder(const fs::path &path)
{
    std::string text = path.lexically_normal().string();
    // lexically_normal leaves "/a/b/.." as "/a/", so trailing slashes go, but "/" itself is kept.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string joined(const std::string &folder, const std::string &name)
{
    // At the root this gives "/name" rather than "//name".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

bool Location::operator==(const Location &other) const
{
    return path == other.path && in_datafile == other.in_datafile && nested == other.nested;
}

Location folder_location(const std::string &folder)
{
    std::error_code ignored;
    // On failure absolute is empty and the folder text is used as given; an empty text means the
    // current folder.
    fs::path absolute = fs::absolute(folder.empty() ? "." : folder, ignored);
    Location location;
    location.path = normal_folder(absolute.empty() ? fs::path(folder) : absolute);
    return location;
}

std::string full_path(const Location &location, const std::string &name)
{
    if (!location.in_datafile)
        return joined(location.path, name);
    std::string path = location.path + "#";
    for (const std::string &object : location.nested)
        path += object + "/";
    return path + name;
}

std::string location_path(const Location &location)
{
    if (!location.in_datafile || location.nested.empty())
        return location.path;
    Location enclosing = location;
    enclosing.nested.pop_back();
    // For path "x.dat" with nested {"A","B"} this is full_path of {"A"} and "B": "x.dat#A/B".
    return full_path(enclosing, location.nested.back());
}

bool has_parent(const Location &location) { return location.in_datafile || location.path != "/"; }

Location parent_of(const Location &location)
{
    Location parent = location;
    if (!location.in_datafile) {
        // parent_path of "/" is "/", so the root stays the root.
        parent.path = normal_folder(fs::path(location.path).parent_path());
    } else if (!parent.nested.empty()) {
        parent.nested.pop_back();
    } else {
        // The outermost datafile's parent is the folder that holds it.
        parent = folder_location(fs::path(location.path).parent_path().string());
    }
    return parent;
}

Location opened(const Location &location, const Entry &entry)
{
    switch (entry.kind) {
    case EntryKind::parent:
        return parent_of(location);
    case EntryKind::folder:
        return folder_location(full_path(location, entry.name));
    case EntryKind::datafile:
        if (location.in_datafile) {
            Location inner = location;
            inner.nested.push_back(entry.name);
            return inner;
        } else {
            Location datafile;
            datafile.path = full_path(location, entry.name);
            datafile.in_datafile = true;
            return datafile;
        }
    case EntryKind::file:
        break;
    }
    return location;
}

}  // namespace gui::files
