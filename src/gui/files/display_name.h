// Names as the file system holds them are bytes; the toolkit draws UTF-8. This gives the form of a
// name that is safe to draw, and the form of it that fits a column.
#pragma once

#include <string>

namespace gui::files {

// The name with every byte that is not part of a well-formed UTF-8 sequence, and every control
// character (C0, DEL, C1), replaced by '?'. Valid UTF-8 without control characters comes back unchanged.
std::string display_name(const std::string &bytes);

// A shown name as it fits width pixels of the toolkit's font: unchanged when it fits; else the end of
// its stem and the dot give way to the cut mark and the extension stays, so that the type is still
// seen ("a_long_na...qel"). A name whose extension leaves no room for the stem loses its end instead.
// Cuts fall between whole characters.
std::string name_to_fit(const std::string &shown, int width);

}  // namespace gui::files
