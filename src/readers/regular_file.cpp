#include "readers/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool is_regular_file(const char *path)
{
    struct stat info;
    return path && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

int open_regular_file(const char *path)
{
    if (!is_regular_file(path))
        return -1;
    // The name may have been given to a FIFO since: O_NONBLOCK keeps the opening from waiting for a
    // writer, and what was opened is looked at again.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool read_regular_file(const char *path, long most, std::vector<unsigned char> &bytes)
{
    bytes.clear();
    const int fd = open_regular_file(path);
    if (fd < 0)
        return false;
    bool ok = true;
    unsigned char block[16384];
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.insert(bytes.end(), block, block + got);
        ok = static_cast<long>(bytes.size()) <= most;
    }
    close(fd);
    return ok;
}
