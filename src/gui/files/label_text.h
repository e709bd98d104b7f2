// Texts from the file system shown through label markup and requesters: every markup character is
// doubled so that the text shows as it is, and a long text is broken into lines, so that a long name
// cannot make a window wider than the screen.
#pragma once

#include <string>

namespace gui::files {

// Characters (UTF-8 sequences) on one line of a label made by these functions.
constexpr std::size_t label_line_chars = 60;

// For a tag's label: "_", "~" and "#" doubled, a line break after every label_line_chars characters.
std::string as_label(const std::string &text);
// For a requester's message: as as_label, and "|" doubled as well.
std::string as_request(const std::string &text);

}  // namespace gui::files
