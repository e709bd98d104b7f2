// Reading a file that may be anything a folder holds: only a regular file is read, and opening it
// never waits (a FIFO or a device under the name is refused, not opened for reading).
#ifndef ZORPA_GUI_FILES_REGULAR_FILE_H
#define ZORPA_GUI_FILES_REGULAR_FILE_H

#include <vector>

namespace gui::files {

// The whole content of the regular file at path, when it holds at most `most` bytes.
bool read_regular_file(const char *path, long most, std::vector<unsigned char> &bytes);

}  // namespace gui::files

#endif
