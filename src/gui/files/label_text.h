// Texts from the file system shown through label markup and requesters: every markup character is
// doubled so that the text shows as it is.
#ifndef ZORPA_GUI_FILES_LABEL_TEXT_H
#define ZORPA_GUI_FILES_LABEL_TEXT_H

#include <string>

namespace gui::files {

// For a tag's label: "_", "~" and "#" doubled.
std::string as_label(const std::string &text);
// For a requester's message: as_label, and "|" doubled as well.
std::string as_request(const std::string &text);

}  // namespace gui::files

#endif
