// The files that a user names for reading, by a path that may hold "#": Allegro reads "a.dat#OBJECT"
// as an object of the datafile a.dat, so a file whose own name holds "#" would otherwise show
// another file's contents.
#pragma once

#include <allegro.h>

#include <vector>

// A PACKFILE reading, unpacked, the file at path from its first byte:
// - when path names a regular file (a symbolic link to one included), that file, whatever its name;
// - when path names nothing and holds "#", the object that Allegro finds under the name after the
//   last "#", provided that the datafile Allegro takes from the part before it is a regular file that
//   datafile_is_sound accepts.
// Null for anything else: a folder, FIFO, socket or device is not opened, and nothing blocks.
PACKFILE *open_named_file(const char *path);

// The whole file that open_named_file opens, into bytes; false when it does not open, a read fails, or
// it holds more than most_bytes bytes.
bool read_named_file(const char *path, long most_bytes, std::vector<unsigned char> &bytes);
