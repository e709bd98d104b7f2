/*
 * Builds the text the file browser shows about an entry. properties_of reads a file-system entry
 * again with stat before formatting it, while a datafile entry keeps the size and time from its
 * listing. size_text, date_text and type_label each format one field and can also be used on their
 * own.
 */
#include "gui/files/properties.h"

#include "gui/files/display_name.h"
#include "gui/files/file_types.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace gui::files {

Properties properties_of(const Location &location, const Entry &entry)
{
    Properties properties;
    Entry now = entry;
    if (!location.in_datafile) {
        std::string path = full_path(location, entry.name);
        struct stat info;
        // stat follows a symbolic link; when that fails, lstat still describes a dangling link, so
        // only a name that is gone gives the error and leaves the other fields empty.
        if (stat(path.c_str(), &info) != 0 && lstat(path.c_str(), &info) != 0) {
            properties.error = display_name(path) + ": " + std::strerror(errno);
            return properties;
        }
        // A directory's st_size is dropped, so a folder counts as 0 bytes.
        now.size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::uintmax_t>(info.st_size);
        now.modified = info.st_mtime;
    }
    properties.name = now.shown;
    if (!opens_as_folder(now))
        properties.size = std::to_string(now.size) + " bytes";
    properties.date = date_text(now.modified);
    properties.type = type_label(now);
    return properties;
}

std::string size_text(std::uintmax_t bytes)
{
    if (bytes < 1024)
        return std::to_string(bytes) + " bytes";
    const char *units[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024;
    int unit = 0;
    // The unit stops at TB, so larger values keep growing there: 1536 bytes gives 1.5 KB, and 1024
    // to the fifth power gives 1024.0 TB.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

std::string date_text(std::time_t when)
{
    struct tm local;
    char text[32] = "";
    // When the time cannot be converted, the empty buffer is returned.
    if (localtime_r(&when, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string type_label(const Entry &entry)
{
    if (entry.kind == EntryKind::file) {
        const FileType *type = find_file_type(entry.name);
        if (type && !type->label.empty())
            return type->label;
        // A registered label wins; otherwise a datafile object shows its object type, such as
        // Datafile object (BMP).
        return entry.object_type.empty() ? "File" : "Datafile object (" + entry.object_type + ")";
    }
    return entry.kind == EntryKind::datafile ? "Allegro datafile" : "Folder";
}

}  // namespace gui::files
