// The clipboard that every file manager and file selector of a run shares.
#ifndef ZORPA_GUI_FILES_CLIPBOARD_H
#define ZORPA_GUI_FILES_CLIPBOARD_H

#include "gui/files/file_operations.h"

namespace gui::files {

Clipboard &shared_clipboard();

}  // namespace gui::files

#endif
