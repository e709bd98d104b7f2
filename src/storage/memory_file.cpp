/*
 * Wraps an anonymous in-memory file made by memfd_create, reachable through a /proc path for code
 * that takes file names. error_ records why the file cannot be used; in that case read returns
 * empty and hold returns false.
 */
#include "storage/memory_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

MemoryFile::MemoryFile()
{
    fd_ = memfd_create("zorpa", MFD_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
    // Opening it by name needs /proc.
    if (access(path_.c_str(), R_OK | W_OK) != 0)
        error_ = errno;
}

MemoryFile::~MemoryFile()
{
    if (fd_ >= 0)
        close(fd_);
}

std::string MemoryFile::read() const
{
    struct stat info;
    // Reads the whole current size with pread from offset 0, so the file position left by
    // Allegro's writer does not matter.
    if (error_ || fstat(fd_, &info) != 0)
        return "";
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = pread(fd_, &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        // An interrupted read is retried. A zero-length or failed read ends the loop early, and
        // the text is cut to what arrived.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

bool MemoryFile::hold(const std::string &bytes)
{
    // Truncating first drops any longer old text, so the file afterwards holds exactly bytes.
    if (error_ || ftruncate(fd_, 0) != 0)
        return false;
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t put = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (put < 0 && errno != EINTR)
            return false;
        if (put > 0)
            done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace storage
