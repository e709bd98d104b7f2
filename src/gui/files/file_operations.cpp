#include "gui/files/file_operations.h"

#include "gui/files/display_name.h"
#include "gui/files/file_copy.h"
#include "storage/partial_files.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace gui::files {

namespace {

constexpr int max_numbered_names = 10000;

std::string failure(const std::string &what, const fs::path &path, const std::error_code &error)
{
    return what + " " + display_name(path.string()) + ": " + error.message();
}

std::error_code errno_code(int number) { return std::error_code(number, std::generic_category()); }

bool is_there(const fs::path &path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string gone(const fs::path &path) { return display_name(path.string()) + " no longer exists"; }

bool remove_all(const fs::path &path, std::error_code *error)
{
    fs::remove_all(path, *error);
    return !*error;
}

Identity identity_of(const struct stat &info)
{
    return {static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino)};
}

// What is at path itself (a link, not what it points to); false when nothing is.
bool look(const fs::path &path, struct stat *info) { return lstat(path.c_str(), info) == 0; }

bool same(const fs::path &a, const fs::path &b)
{
    struct stat one, other;
    return look(a, &one) && look(b, &other) && identity_of(one) == identity_of(other);
}

// The folder and every folder above it, by what they are on disk.
std::vector<Identity> folders_up_from(const fs::path &folder)
{
    std::vector<Identity> folders;
    std::error_code error;
    fs::path at = fs::canonical(folder, error);
    for (; !error; at = at.parent_path()) {
        struct stat info;
        if (stat(at.c_str(), &info) == 0)
            folders.push_back(identity_of(info));
        if (at == at.parent_path())
            break;
    }
    return folders;
}

bool has(const std::vector<Identity> &identities, const Identity &identity)
{
    return std::find(identities.begin(), identities.end(), identity) != identities.end();
}

fs::path folder_of(const fs::path &path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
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

// Where what is replaced waits on a file system that cannot swap two names, until the new one is in
// its place. An ended process leaves it there, visible, and nothing removes it for the user.
fs::path replaced_name(const fs::path &folder)
{
    for (int n = 1;; ++n) {
        fs::path path = folder / (".zorpa-replaced-" + std::to_string(getpid()) + "-" + std::to_string(n));
        if (!is_there(path))
            return path;
    }
}

// Puts from in the place of what replacing identifies at to, which goes to *old.
int replace_by_setting_aside(const fs::path &from, const fs::path &to, const Identity &replacing,
                             fs::path *old)
{
    fs::path aside = replaced_name(folder_of(to));
    if (int error = rename_without_replacing(to, aside))
        return error == ENOENT ? EEXIST : error;
    struct stat info;
    int error =
        look(aside, &info) && identity_of(info) == replacing ? rename_without_replacing(from, to) : EEXIST;
    if (error) {
        std::rename(aside.c_str(), to.c_str());
        return error;
    }
    *old = aside;
    return 0;
}

// Moves from to to by a rename. Without replacing nothing may be at to; with it, what is at to must be
// what replacing identifies, and it ends up at *old for the caller to remove. Returns 0, EEXIST when to
// does not hold what was agreed, EXDEV across file systems, or another errno value.
int put_in_place(const fs::path &from, const fs::path &to, const Identity *replacing, fs::path *old)
{
    if (!replacing)
        return rename_without_replacing(from, to);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        struct stat info;
        if (look(from, &info) && identity_of(info) == *replacing) {
            *old = from;
            return 0;
        }
        renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
        return EEXIST;
    }
    if (errno == ENOENT)
        return is_there(from) ? EEXIST : ENOENT;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    return replace_by_setting_aside(from, to, *replacing, old);
}

// The question before replacing what is at target, naming a folder as a folder.
std::string replace_question(const fs::path &source, const struct stat &from, const fs::path &target,
                             const struct stat &there)
{
    std::string what = display_name(target.string());
    std::string with = display_name(source.string());
    if (S_ISDIR(there.st_mode))
        return "The folder " + what + " exists already. Replace it and everything in it" +
               (S_ISDIR(from.st_mode) ? "" : " with the file " + with) + "?";
    return what + " exists already. Replace it" + (S_ISDIR(from.st_mode) ? " with the folder " + with : "") +
           "?";
}

// Whether source may be pasted as target in folder: done when it may, otherwise why not.
PasteOutcome check_paste(const fs::path &source, const fs::path &folder, const fs::path &target,
                         const Identity *replacing, PasteResult *result)
{
    struct stat from, into, there, source_folder;
    if (!look(source, &from)) {
        result->message = gone(source);
        return PasteOutcome::failed;
    }
    int unusable = stat(folder.c_str(), &into) != 0 ? errno : S_ISDIR(into.st_mode) ? 0 : ENOTDIR;
    if (unusable) {
        result->message = failure("Cannot paste into", folder, errno_code(unusable));
        return PasteOutcome::failed;
    }
    if (S_ISDIR(from.st_mode) && has(folders_up_from(folder), identity_of(from))) {
        result->message = "Cannot paste the folder " + display_name(source.string()) + " into itself";
        return PasteOutcome::refused;
    }
    bool at_target = look(target, &there);
    if ((stat(folder_of(source).c_str(), &source_folder) == 0 &&
         identity_of(source_folder) == identity_of(into)) ||
        (at_target && identity_of(there) == identity_of(from))) {
        result->message = display_name(source.filename().string()) + " is already in this folder";
        return PasteOutcome::refused;
    }
    if (!at_target)
        return PasteOutcome::done;
    if (S_ISDIR(there.st_mode) && has(folders_up_from(folder_of(source)), identity_of(there))) {
        result->message = "Cannot replace the folder " + display_name(target.string()) + " with " +
                          display_name(source.string()) + ", which is inside it";
        return PasteOutcome::refused;
    }
    if (!replacing || *replacing != identity_of(there)) {
        result->message = replace_question(source, from, target, there);
        result->existing = identity_of(there);
        return PasteOutcome::conflict;
    }
    return PasteOutcome::done;
}

// Copies source to a partial name in the folder, then puts the copy in target's place.
PasteOutcome copy_in(const fs::path &source, const fs::path &target, const Identity *replacing,
                     const PasteProgress &progress, std::string *message, fs::path *old)
{
    Copied copy = copy_to_partial(source, folder_of(target).string(), progress);
    if (copy.path.empty()) {
        *message = copy.failure;
        return copy.failure.empty() ? PasteOutcome::cancelled : PasteOutcome::failed;
    }
    int error = put_in_place(copy.path, target, replacing, old);
    if (error) {
        std::error_code ignored;
        fs::remove_all(copy.path, ignored);
        *message = failure("Cannot paste", source, errno_code(error));
        return error == EEXIST ? PasteOutcome::conflict : PasteOutcome::failed;
    }
    return PasteOutcome::done;
}

// Moves or copies source to target; what was replaced is removed once the new one is in place, and
// a source moved by copying once the copy is.
PasteOutcome carry_out_paste(const fs::path &source, const fs::path &target, bool cut,
                             const Identity *replacing, const PasteProgress &progress, std::string *message)
{
    storage::remove_abandoned_partials(folder_of(target).string());
    fs::path old;
    int moved = cut ? put_in_place(source, target, replacing, &old) : EXDEV;
    PasteOutcome outcome = PasteOutcome::done;
    if (moved == EXDEV)
        outcome = copy_in(source, target, replacing, progress, message, &old);
    else if (moved != 0) {
        *message = failure("Cannot paste", source, errno_code(moved));
        return moved == EEXIST ? PasteOutcome::conflict : PasteOutcome::failed;
    }
    if (outcome != PasteOutcome::done)
        return outcome;
    std::error_code error;
    if (!old.empty() && !remove_all(old, &error))
        *message = failure("Pasted, but could not remove the replaced", target, error);
    // After a copy across file systems; the source is only removed while it is not the target itself.
    if (cut && moved == EXDEV && !same(source, target) && !remove_all(source, &error))
        *message = failure("Pasted, but could not remove", source, error);
    return outcome;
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

int create_folder(const fs::path &path) { return mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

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

PasteResult paste(Clipboard *clipboard, const std::string &folder, const Identity *replacing,
                  const PasteProgress &progress)
{
    PasteResult result;
    if (clipboard->path.empty()) {
        result.message = "Nothing to paste";
        return result;
    }
    fs::path source = clipboard->path;
    fs::path target = fs::path(folder) / source.filename();
    result.target = target.string();
    result.outcome = check_paste(source, folder, target, replacing, &result);
    if (result.outcome != PasteOutcome::done)
        return result;
    result.outcome = carry_out_paste(source, target, clipboard->cut, is_there(target) ? replacing : nullptr,
                                     progress, &result.message);
    // Something took the target's name while the paste went on: ask about what is there now.
    if (result.outcome == PasteOutcome::conflict &&
        check_paste(source, folder, target, nullptr, &result) != PasteOutcome::conflict) {
        result.outcome = PasteOutcome::failed;
        result.message = display_name(target.string()) + " changed while pasting; nothing was pasted";
    }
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

Made make_folder(const std::string &folder) { return make_numbered(folder, "New folder", "", create_folder); }

Made make_datafile(const std::string &folder)
{
    return make_numbered(folder, "New datafile", ".dat", create_datafile);
}

}  // namespace gui::files
