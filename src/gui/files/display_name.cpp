#include "gui/files/display_name.h"

namespace gui::files {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i] and its code point, or 0 when the bytes
// there are not one (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
std::size_t utf8_sequence(const std::string &s, std::size_t i, unsigned long *code)
{
    unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t length;
    unsigned long min;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, *code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, *code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, *code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        *code = (*code << 6) | (c & 0x3Fu);
    }
    if (*code < min || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF))
        return 0;
    return length;
}

bool is_control(unsigned long code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::string display_name(const std::string &bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        unsigned long code = 0;
        std::size_t length = utf8_sequence(bytes, i, &code);
        if (length == 0) {
            shown += '?';
            length = 1;
        } else if (is_control(code)) {
            shown += '?';
        } else {
            shown.append(bytes, i, length);
        }
        i += length;
    }
    return shown;
}

}  // namespace gui::files
