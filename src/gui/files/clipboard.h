// The clipboard that every file manager and file selector of a run shares.
#pragma once

#include "gui/files/file_operations.h"

namespace gui::files {

Clipboard &shared_clipboard();

}  // namespace gui::files
