// Whatever a folder holds may be a FIFO, a device or a socket, and opening one for reading can block
// for good or have effects of its own. Files from elsewhere are opened here, and only when they are
// regular files.
#pragma once

#include <vector>

// Whether path names a regular file, through symbolic links.
bool is_regular_file(const char *path);

// A descriptor open for reading on the file at path when path names a regular file, a symbolic link
// to one included; -1 otherwise. Anything else is not opened at all, and the opening never blocks.
int open_regular_file(const char *path);

// The whole content of the regular file at path (as open_regular_file opens it), when it holds at
// most `most` bytes.
bool read_regular_file(const char *path, long most, std::vector<unsigned char> &bytes);
