// Allegro's configuration file, switched and parsed safely. Allegro's parser copies each line into a
// buffer of its own and, before it writes the next character, checks that the buffer has room for
// one terminator, not for the character: a character of several bytes near the end of a long line
// (253 'a' and a '€' are enough, in a buffer of 256, 512, 1024 ... bytes) is written up to 3 bytes past
// the buffer. Every parse of a configuration file (the file made current, and allegro.cfg when Allegro
// starts) therefore runs with the text read byte by byte (BytewiseText), in which no character is wider
// than the terminator; the values come out byte for byte as they stand in the file. The strict UTF-8
// handlers read them afterwards.
//
// One difference from a UTF-8 parse remains: the Unicode spaces beyond ASCII (U+1680, U+2000 to
// U+200A, U+2028, U+202F, U+3000) are not taken as spaces around keys and values, so they are kept as
// part of them rather than trimmed.
#pragma once

// set_config_file(path), parsed byte by byte.
void switch_config_file(const char *path);
// set_config_data(data, length), parsed byte by byte.
void switch_config_data(const char *data, int length);

// get_config_hex as Allegro reads a value where a long has 32 bits: an optional sign, an optional 0x,
// hexadecimal digits up to the first other character, 0 when there are none; a number beyond the
// 32-bit range stops at its end, and the largest then reads -1 unless the value is "7FFFFFFF" itself,
// in either case. Allegro's own reader keeps the low 32 bits of a 64-bit long instead. An absent or
// empty value gives default_value.
int read_config_hex(const char *section, const char *name, int default_value);

// Makes the strict UTF-8 handlers Allegro's text format and then installs Allegro (install_allegro with
// these arguments), reading allegro.cfg byte by byte. Returns what install_allegro returns.
int start_allegro(int system_id, int *errno_ptr, int (*atexit_ptr)(void (*)(void)));
