#include "gui/files/display_name.h"

#include <allegro.h>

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

bool is_control(unsigned long code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// What stands where a name was cut.
const char cut_mark[] = "...";

int width_of(const std::string &text) { return text_length(font, text.c_str()); }

// The longest start of head, in whole UTF-8 characters, that fits width with tail after it; false
// when not even one character does.
bool cut_to_fit(std::string head, const std::string &tail, int width, std::string *fitted)
{
    while (!head.empty()) {
        std::size_t end = head.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(head[end]) & 0xC0) == 0x80)
            --end;
        head.erase(end);
        if (!head.empty() && width_of(head + tail) <= width) {
            *fitted = head + tail;
            return true;
        }
    }
    return false;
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

std::string name_to_fit(const std::string &shown, int width)
{
    if (width_of(shown) <= width)
        return shown;
    std::string fitted;
    std::size_t dot = shown.rfind('.');
    if (dot != std::string::npos && dot > 0 &&
        cut_to_fit(shown.substr(0, dot), cut_mark + shown.substr(dot + 1), width, &fitted))
        return fitted;
    if (cut_to_fit(shown, cut_mark, width, &fitted))
        return fitted;
    return cut_mark;
}

}  // namespace gui::files
