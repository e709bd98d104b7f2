/*
 * Writes files all or nothing. The text goes into a newly created partial file beside the target,
 * is synced, and is then renamed over the target. Partial names carry the writer's process id,
 * which lets leftovers of ended processes be told apart from work in progress.
 */
#include "storage/partial_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace storage {

namespace {

const char partial_prefix[] = ".zorpa-partial-";
constexpr int max_partials = 10000;

std::string partial_name(int n)
{
    // For process 4321 and n = 2, the name is ".zorpa-partial-4321-2".
    return partial_prefix + std::to_string(getpid()) + "-" + std::to_string(n);
}

// The process id in a partial name, or 0 when name is none.
pid_t partial_owner(const std::string &name)
{
    const std::size_t prefix = sizeof partial_prefix - 1;
    if (name.compare(0, prefix, partial_prefix) != 0)
        return 0;
    std::size_t dash = name.find('-', prefix);
    // Rejects names with no digits, more than 9 digits, or nothing after the dash.
    // ".zorpa-partial-4321-2" gives 4321, while ".zorpa-partial--2" and ".zorpa-partial-4321-"
    // give 0.
    if (dash == std::string::npos || dash == prefix || dash - prefix > 9 || dash + 1 == name.size())
        return 0;
    for (std::size_t i = prefix; i < dash; ++i)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    return static_cast<pid_t>(std::atol(name.substr(prefix, dash - prefix).c_str()));
}

// kill with signal 0 only probes whether the process exists. EPERM means it exists under another
// user, so it still counts as running.
bool is_running(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM; }

// Where writing path ends up: what a symbolic link at path points to, else path itself.
std::string written_path(const std::string &path)
{
    struct stat info;
    // Only a symbolic link is resolved, so the rename replaces the file the link points to rather
    // than the link itself.
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char *real = realpath(path.c_str(), nullptr);
    std::string resolved = real ? real : path;
    std::free(real);
    return resolved;
}

std::string folder_of(const std::string &path)
{
    std::string folder = fs::path(path).parent_path().string();
    // A bare name such as "pic.pcx" has no parent, so the partial file goes in the current folder.
    return folder.empty() ? "." : folder;
}

// True when name is a partial name made by a process that is no longer running.
bool is_abandoned_partial(const std::string &name)
{
    pid_t owner = partial_owner(name);
    return owner > 0 && !is_running(owner);
}

}  // namespace

int make_partial(const std::string &folder, const std::function<int(const std::string &path)> &create,
                 std::string *path)
{
    for (int n = 1; n <= max_partials; ++n) {
        std::string candidate = (fs::path(folder) / partial_name(n)).string();
        // Only EEXIST moves on to the next number; any other result, success included, ends the
        // search.
        int error = create(candidate);
        if (error == 0)
            *path = candidate;
        if (error != EEXIST)
            return error;
    }
    // All 10000 names for this process are taken.
    return EEXIST;
}

void remove_abandoned_partials(const std::string &folder)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    // Names are collected first, so the directory is not changed while readdir walks it.
    std::vector<std::string> abandoned;
    while (struct dirent *item = readdir(dir))
        if (is_abandoned_partial(item->d_name))
            abandoned.push_back(item->d_name);
    closedir(dir);
    for (const std::string &name : abandoned) {
        std::error_code ignored;
        // remove_all also clears a folder left under a partial name; failures are ignored.
        fs::remove_all(fs::path(folder) / name, ignored);
    }
}

int write_whole_file(const std::string &path, const std::string &bytes)
{
    const std::string target = written_path(path);
    struct stat existing;
    // Only an existing regular file passes its permission bits on to the replacement.
    const bool replacing = stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    int fd = -1;
    std::string partial;
    int error = make_partial(
        folder_of(target),
        [&fd](const std::string &candidate) {
            // O_EXCL makes creation fail with EEXIST when the name is taken; the umask then trims
            // 0666.
            fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd < 0 ? errno : 0;
        },
        &partial);
    if (error)
        return error;
    if (replacing && fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    if (!error)
        error = write_all(fd, bytes.data(), bytes.size());
    // Synced before the rename, so the target never names data that is still unwritten.
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (!error && rename(partial.c_str(), target.c_str()) != 0)
        error = errno;
    // On any failure the partial file is removed and the target stays as it was.
    if (error)
        unlink(partial.c_str());
    return error;
}

std::string write_failure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "the folder cannot be written";
    case ENOENT:
    case ENOTDIR:
        return "the folder does not exist";
    case ENAMETOOLONG:
        return "the name is too long";
    default:
        return std::strerror(error);
    }
}

int write_all(int fd, const char *bytes, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        ssize_t written = write(fd, bytes + done, size - done);
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            done += static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace storage
