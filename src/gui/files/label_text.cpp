#include "gui/files/label_text.h"

#include <cstring>

namespace gui::files {

namespace {

std::string doubled(const std::string &text, const char *specials)
{
    std::string out;
    for (char c : text) {
        if (c && std::strchr(specials, c))
            out += c;
        out += c;
    }
    return out;
}

}  // namespace

std::string as_label(const std::string &text)
{
    return doubled(text, "_~#");
}

std::string as_request(const std::string &text)
{
    return doubled(text, "_~#|");
}

}  // namespace gui::files
