/*
 * Builds label and requester text: escaped doubles each special byte and counts characters by
 * skipping UTF-8 continuation bytes.
 */
#include "gui/files/label_text.h"

#include <cstring>

namespace gui::files {

namespace {

bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string escaped(const std::string &text, const char *specials)
{
    std::string out;
    std::size_t on_line = 0;
    for (char c : text) {
        // When the 61st character begins, a break goes before it and that character becomes the
        // first on the new line.
        if (!continues_character(c) && on_line++ == label_line_chars) {
            out += '_';  // a line break in label markup
            on_line = 1;
        }
        // The check for c keeps a NUL byte from being doubled, since strchr would find the
        // terminator.
        if (c && std::strchr(specials, c))
            out += c;
        out += c;
    }
    return out;
}

}  // namespace

std::string as_label(const std::string &text) { return escaped(text, "_~#"); }

std::string as_request(const std::string &text) { return escaped(text, "_~#|"); }

}  // namespace gui::files
