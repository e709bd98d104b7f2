#include "gui/files/file_copy.h"

#include "gui/files/display_name.h"
#include "storage/partial_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace gui::files {

namespace {

constexpr std::size_t chunk_size = 256 * 1024;

struct Copy {
    Copy(const fs::path &from, const PasteProgress &told) : source(from), progress(told) {}
    const fs::path &source;
    const PasteProgress &progress;
    std::uintmax_t done = 0;
    std::uintmax_t total = 0;
    std::string failure;
    bool stopped = false;
    std::vector<std::pair<fs::path, mode_t>> folders;  // made, with the permissions they get at the end
    std::vector<char> buffer = std::vector<char>(chunk_size);
};

bool fail(Copy &copy, const std::string &why)
{
    copy.failure = why;
    copy.stopped = true;
    return false;
}

bool cannot_read(Copy &copy, const fs::path &path, int error)
{
    return fail(copy, "Cannot read " + display_name(path.string()) + ": " + std::strerror(error));
}

bool cannot_write(Copy &copy, int error)
{
    return fail(copy,
                "Cannot paste " + display_name(copy.source.string()) + ": " + storage::write_failure(error));
}

// Tells progress how far the copy is; false when it stops the copy.
bool go_on(Copy &copy)
{
    if (copy.progress && !copy.progress(copy.done, copy.total))
        copy.stopped = true;
    return !copy.stopped;
}

std::uintmax_t bytes_in(const fs::path &path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return 0;
    if (S_ISREG(info.st_mode))
        return static_cast<std::uintmax_t>(info.st_size);
    if (!S_ISDIR(info.st_mode))
        return 0;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        total += bytes_in(it->path());
    return total;
}

// A file, a folder or a link can be copied; a device, a FIFO or a socket cannot.
bool copyable(Copy &copy, const fs::path &path, const struct stat &info)
{
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode) || S_ISLNK(info.st_mode))
        return true;
    return fail(copy,
                "Cannot paste " + display_name(path.string()) + ": it is not a file, a folder or a link");
}

// Makes the entry at to as an empty one of the source's kind: a folder, the same link, or a file whose
// descriptor goes to *out. 0, EEXIST when to is taken, or another errno value.
int make_like(const fs::path &from, const struct stat &info, const fs::path &to, int *out)
{
    if (S_ISDIR(info.st_mode))
        return mkdir(to.c_str(), 0700) == 0 ? 0 : errno;
    if (S_ISLNK(info.st_mode)) {
        std::error_code error;
        fs::path target = fs::read_symlink(from, error);
        if (error)
            return error.value();
        return symlink(target.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    *out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777);
    return *out < 0 ? errno : 0;
}

bool copy_contents(const fs::path &from, int in, int out, Copy &copy)
{
    for (;;) {
        ssize_t got = read(in, copy.buffer.data(), copy.buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return cannot_read(copy, from, errno);
        if (got == 0)
            break;
        if (int error = storage::write_all(out, copy.buffer.data(), static_cast<std::size_t>(got)))
            return cannot_write(copy, error);
        copy.done += static_cast<std::uintmax_t>(got);
        if (!go_on(copy))
            return false;
    }
    return fsync(out) == 0 || cannot_write(copy, errno);
}

// Fills the new file out with the bytes of from, and closes it.
bool copy_file(const fs::path &from, int out, Copy &copy)
{
    // Not blocking: what was a file when looked at may be a FIFO by now.
    int in = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    bool copied = false;
    if (in < 0 || fstat(in, &info) != 0)
        cannot_read(copy, from, errno);
    else if (copyable(copy, from, info))
        copied = copy_contents(from, in, out, copy);
    if (in >= 0)
        close(in);
    if (close(out) != 0 && copied)
        copied = cannot_write(copy, errno);
    return copied;
}

bool copy_entry(const fs::path &from, const fs::path &to, Copy &copy);

// Fills the new entry at to, made by make_like (out: its descriptor when it is a file).
bool fill(const fs::path &from, const struct stat &info, const fs::path &to, int out, Copy &copy)
{
    if (S_ISREG(info.st_mode) && !copy_file(from, out, copy))
        return false;
    if (S_ISDIR(info.st_mode)) {
        copy.folders.emplace_back(to, info.st_mode & 07777);
        std::error_code error;
        for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error))
            if (!copy_entry(it->path(), to / it->path().filename(), copy))
                return false;
        if (error)
            return cannot_read(copy, from, error.value());
    }
    return go_on(copy);
}

bool copy_entry(const fs::path &from, const fs::path &to, Copy &copy)
{
    struct stat info;
    if (lstat(from.c_str(), &info) != 0)
        return cannot_read(copy, from, errno);
    if (!copyable(copy, from, info))
        return false;
    int out = -1;
    if (int error = make_like(from, info, to, &out))
        return cannot_write(copy, error);
    return fill(from, info, to, out, copy);
}

// The folders get the source's permissions deepest first, so that a read-only one is filled before.
void set_permissions(const Copy &copy)
{
    for (auto it = copy.folders.rbegin(); it != copy.folders.rend(); ++it)
        chmod(it->first.c_str(), it->second);
}

}  // namespace

Copied copy_to_partial(const fs::path &source, const std::string &folder, const PasteProgress &progress)
{
    Copy copy{source, progress};
    struct stat info;
    int out = -1;
    std::string partial;
    if (lstat(source.c_str(), &info) != 0) {
        cannot_read(copy, source, errno);
    } else if (copyable(copy, source, info)) {
        copy.total = bytes_in(source);
        auto make = [&](const std::string &path) { return make_like(source, info, path, &out); };
        if (int error = storage::make_partial(folder, make, &partial))
            cannot_write(copy, error);
        else if (fill(source, info, partial, out, copy))
            set_permissions(copy);
    }
    if (copy.stopped && !partial.empty()) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
    }
    return {copy.stopped ? "" : partial, copy.failure};
}

}  // namespace gui::files
