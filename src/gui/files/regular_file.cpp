/*
 * Reads a whole file into memory with a size cap, checking its type and size on the opened
 * descriptor, so both describe the file actually read.
 */
#include "gui/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace gui::files {

bool read_regular_file(const char *path, long most, std::vector<unsigned char> &bytes)
{
    bytes.clear();
    // O_NONBLOCK keeps open from waiting on a FIFO or device, which fstat then refuses.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= most;
    unsigned char block[16384];
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A read error gives false; end of file gives true.
            ok = got == 0;
            break;
        }
        bytes.insert(bytes.end(), block, block + got);
        ok = static_cast<long>(bytes.size()) <= most;  // the file grew while it was read
    }
    close(fd);
    return ok;
}

}  // namespace gui::files
