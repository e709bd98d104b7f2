// Text that Allegro cannot read. Its UTF-8 reader decodes a few malformed sequences (a byte 0xFD, 0xFE
// or 0xFF followed by five or more continuation bytes) to characters from 0x40000000 to 0x7FFFFFFF,
// and on such a character its configuration reader and its string copies (ustrzcpy and the like) never
// return. No UTF-8 text holds one.
#pragma once

#include <string>

// True when the bytes hold such a character.
bool text_stalls_allegro(const std::string &text);

// True when the file at path, as Allegro reads it, holds such a character.
bool file_stalls_allegro(const char *path);
