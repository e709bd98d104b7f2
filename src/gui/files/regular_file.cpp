#include "gui/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
