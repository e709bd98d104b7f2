#include "gui/files/file_operations.h"

#include "gui/files/display_name.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gui::files {

namespace {

constexpr int max_numbered_names = 10000;

std::string failure(const std::string &what, const fs::path &path, const std::error_code &error)
{
    return what + " " + display_name(path.string()) + ": " + error.message();
}

std::error_code errno_code(int number)
{
    return std::error_code(number, std::generic_category());
}

bool is_there(const fs::path &path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string gone(const fs::path &path)
{
    return display_name(path.string()) + " no longer exists";
}

bool remove_all(const fs::path &path, std::error_code *error)
{
    fs::remove_all(path, *error);
    return !*error;
}

// The path with its folder resolved, the last name kept as it is (a link stays the link).
fs::path placed(const fs::path &path)
{
    std::error_code ignored;
    return fs::weakly_canonical(path.parent_path(), ignored) / path.filename();
}

bool is_within(const fs::path &inner, const fs::path &outer)
{
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o)
            return false;
    return true;
}

// A name in the folder that nothing has: the stem, then the stem numbered from 2.
fs::path free_name(const fs::path &folder, const std::string &stem, const std::string &extension, int n)
{
    return folder / (n == 1 ? stem + extension : stem + " " + std::to_string(n) + extension);
}

// rename that never replaces what is at to; 0 or an errno value.
int rename_without_replacing(const fs::path &from, const fs::path &to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (is_there(to))  // a file system without RENAME_NOREPLACE
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

fs::path hidden_name(const fs::path &folder, const std::string &purpose)
{
    for (int n = 1;; ++n) {
        fs::path path = folder / ("." + purpose + "-" + std::to_string(getpid()) + "-" + std::to_string(n));
        if (!is_there(path))
            return path;
    }
}

// Brings the source to staged, by renaming for a cut (copying across file systems, *copied then
// true) and by copying otherwise.
std::error_code bring(const fs::path &source, const fs::path &staged, bool cut, bool *copied)
{
    std::error_code error;
    *copied = !cut;
    if (cut) {
        fs::rename(source, staged, error);
        if (error != std::errc::cross_device_link)
            return error;
        error.clear();
        *copied = true;
    }
    fs::copy(source, staged, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return error;
}

// Moves staged to target; an existing target first goes aside to kept, and comes back on failure.
std::error_code put_in_place(const fs::path &staged, const fs::path &target, const fs::path &kept,
                             bool replacing)
{
    std::error_code error;
    if (replacing) {
        fs::rename(target, kept, error);
        if (error)
            return error;
    }
    error = errno_code(rename_without_replacing(staged, target));
    if (error && replacing) {
        std::error_code ignored;
        fs::rename(kept, target, ignored);
    }
    return error;
}

void take_back(const fs::path &source, const fs::path &staged, bool copied)
{
    std::error_code ignored;
    if (copied)
        fs::remove_all(staged, ignored);
    else
        fs::rename(staged, source, ignored);
}

// Whether source may be pasted as target: done when it may, otherwise why not.
PasteOutcome check_paste(const fs::path &source, const fs::path &target, bool replace,
                         std::string *message)
{
    std::error_code ignored;
    if (!is_there(source)) {
        *message = gone(source);
        return PasteOutcome::failed;
    }
    if (placed(source) == placed(target)) {
        *message = display_name(source.filename().string()) + " is already in this folder";
        return PasteOutcome::refused;
    }
    if (fs::is_directory(fs::symlink_status(source, ignored)) && is_within(placed(target), placed(source))) {
        *message = "Cannot paste the folder " + display_name(source.string()) + " into itself";
        return PasteOutcome::refused;
    }
    if (is_there(target) && !replace) {
        *message = display_name(target.string()) + " exists already";
        return PasteOutcome::conflict;
    }
    return PasteOutcome::done;
}

// Copies or moves source to target by way of a hidden name in the target's folder, so that a failure
// halfway leaves both places as they were.
PasteOutcome carry_out_paste(const fs::path &source, const fs::path &target, bool cut, std::string *message)
{
    fs::path folder = target.parent_path();
    fs::path staged = hidden_name(folder, "paste");
    bool copied = false;
    std::error_code error = bring(source, staged, cut, &copied);
    if (error) {
        take_back(source, staged, copied);
        *message = failure("Cannot paste", source, error);
        return PasteOutcome::failed;
    }
    bool replacing = is_there(target);
    fs::path kept = hidden_name(folder, "replaced");
    if ((error = put_in_place(staged, target, kept, replacing))) {
        take_back(source, staged, copied);
        *message = failure("Cannot paste", target, error);
        return PasteOutcome::failed;
    }
    if (replacing && !remove_all(kept, &error))
        *message = failure("Pasted, but could not remove the replaced", kept, error);
    if (cut && copied && !remove_all(source, &error))
        *message = failure("Pasted, but could not remove", source, error);
    return PasteOutcome::done;
}

// Claims the first free numbered name with create (0, EEXIST for a taken name, or another errno).
Made make_numbered(const std::string &folder, const std::string &stem, const std::string &extension,
                   const std::function<int(const fs::path &)> &create)
{
    Made made;
    for (int n = 1; n <= max_numbered_names; ++n) {
        fs::path path = free_name(folder, stem, extension, n);
        int result = create(path);
        if (result == 0) {
            made.path = path.string();
            return made;
        }
        if (result != EEXIST) {
            made.error = failure("Cannot make", path, errno_code(result));
            return made;
        }
    }
    made.error = "Cannot make " + stem + " in " + display_name(folder) + ": every name is taken";
    return made;
}

int create_folder(const fs::path &path)
{
    return mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
}

// An empty datafile: the name is claimed first, so that no file is ever overwritten.
int create_datafile(const fs::path &path)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return errno;
    close(fd);
    errno = 0;
    bool written = false;
    if (PACKFILE *file = pack_fopen(path.c_str(), F_WRITE_NOPACK)) {
        written = pack_mputl(DAT_MAGIC, file) != EOF && pack_mputl(0, file) != EOF;  // no objects
        written = pack_fclose(file) == 0 && written;
    }
    if (written)
        return 0;
    int error = errno != 0 ? errno : EIO;
    std::remove(path.c_str());
    return error;
}

}  // namespace

PasteResult paste(Clipboard *clipboard, const std::string &folder, bool replace)
{
    PasteResult result;
    if (clipboard->path.empty()) {
        result.message = "Nothing to paste";
        return result;
    }
    fs::path source = clipboard->path;
    fs::path target = fs::path(folder) / source.filename();
    result.target = target.string();
    result.outcome = check_paste(source, target, replace, &result.message);
    if (result.outcome == PasteOutcome::done)
        result.outcome = carry_out_paste(source, target, clipboard->cut, &result.message);
    if (result.outcome == PasteOutcome::done && clipboard->cut)
        *clipboard = Clipboard();
    return result;
}

std::string remove_path(const std::string &path)
{
    if (!is_there(path))
        return gone(path);
    std::error_code error;
    return remove_all(path, &error) ? "" : failure("Cannot delete", path, error);
}

Made make_folder(const std::string &folder)
{
    return make_numbered(folder, "New folder", "", create_folder);
}

Made make_datafile(const std::string &folder)
{
    return make_numbered(folder, "New datafile", ".dat", create_datafile);
}

}  // namespace gui::files
