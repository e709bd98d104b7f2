/*
 * Lists one folder of the file system for the file browser. read_folder walks the folder with
 * readdir and skips "." and "..". It looks up each other name relative to the open folder's
 * descriptor through stat_entry, and kind_of picks the kind of the Entry it makes. If the folder
 * cannot be opened or read, read_folder sets an error text and returns false; entries pushed
 * before that stay in place.
 */
#include "gui/files/display_name.h"
#include "gui/files/listing.h"
#include "gui/files/sources.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace gui::files {

namespace {

// Follows symbolic links; a dangling link is listed as a file of its own. False when the name is gone.
bool stat_entry(int folder_fd, const char *name, struct stat *info)
{
    return fstatat(folder_fd, name, info, 0) == 0 || fstatat(folder_fd, name, info, AT_SYMLINK_NOFOLLOW) == 0;
}

EntryKind kind_of(const std::string &name, const struct stat &info, bool datafiles_as_folders)
{
    if (S_ISDIR(info.st_mode))
        return EntryKind::folder;
    // Only regular files can be datafiles, and only when the option asks; a folder named "x.dat"
    // stays a folder.
    if (datafiles_as_folders && S_ISREG(info.st_mode) && is_datafile_name(name))
        return EntryKind::datafile;
    return EntryKind::file;
}

}  // namespace

bool read_folder(const std::string &folder, bool datafiles_as_folders, std::vector<Entry> *entries,
                 std::string *error)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir) {
        *error = "Cannot read " + display_name(folder) + ": " + std::strerror(errno);
        return false;
    }
    int fd = dirfd(dir);
    for (;;) {
        // readdir returns null both at the end and on error, and only an error sets errno, so
        // errno is cleared before each call.
        errno = 0;
        struct dirent *item = readdir(dir);
        if (!item)
            break;
        const char *name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat info;
        if (!stat_entry(fd, name, &info))
            continue;  // removed since the folder was read
        Entry entry;
        entry.name = name;
        entry.shown = display_name(entry.name);
        entry.kind = kind_of(entry.name, info, datafiles_as_folders);
        entry.size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::uintmax_t>(info.st_size);
        entry.modified = info.st_mtime;
        entries->push_back(std::move(entry));
    }
    // Saved before closedir, which may itself change errno.
    int read_errno = errno;
    closedir(dir);
    if (read_errno != 0) {
        *error = "Cannot read " + display_name(folder) + ": " + std::strerror(read_errno);
        return false;
    }
    return true;
}

}  // namespace gui::files
