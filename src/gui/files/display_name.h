// Names as the file system holds them are bytes; the toolkit draws UTF-8. This gives the form of a
// name that is safe to draw.
#ifndef ZORPA_GUI_FILES_DISPLAY_NAME_H
#define ZORPA_GUI_FILES_DISPLAY_NAME_H

#include <string>

namespace gui::files {

// The name with every byte that is not part of a well-formed UTF-8 sequence, and every control
// character (C0, DEL, C1), replaced by '?'. Valid UTF-8 without control characters comes back unchanged.
std::string display_name(const std::string &bytes);

}  // namespace gui::files

#endif
