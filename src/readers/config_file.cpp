/*
 * Wraps Allegro's configuration calls so that each parse runs while a BytewiseText object is
 * alive, and reads hexadecimal values within Allegro's 32-bit limits.
 */
#include "readers/config_file.h"

#include "readers/strict_utf8.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

void switch_config_file(const char *path)
{
    // The local stays alive for the whole set_config_file call, so the parse sees byte-wise text
    // throughout.
    BytewiseText parsing;
    set_config_file(path);
}

void switch_config_data(const char *data, int length)
{
    BytewiseText parsing;
    set_config_data(data, length);
}

int read_config_hex(const char *section, const char *name, int default_value)
{
    const char *text = get_config_string(section, name, nullptr);
    if (!text || !*text)
        return default_value;
    // Parsed as Allegro's ustrtol parses it: as it stands when it is ASCII, else from an ASCII copy of
    // its first 63 characters.
    char copy[64];
    const char *ascii = uconvert(text, U_CURRENT, copy, U_ASCII, sizeof copy);
    const long long read = std::strtoll(ascii, nullptr, 16);
    const int value = static_cast<int>(std::clamp<long long>(read, INT32_MIN, INT32_MAX));
    // For example, "80000000" reads 2147483648 and clamps to INT32_MAX; that text is not
    // "7FFFFFFF", so the result is -1.
    if (value == INT32_MAX && ustricmp(text, "7FFFFFFF") != 0)
        return -1;
    return value;
}

int start_allegro(int system_id, int *errno_ptr, int (*atexit_ptr)(void (*)(void)))
{
    use_strict_utf8();
    BytewiseText parsing;
    return install_allegro(system_id, errno_ptr, atexit_ptr);
}
