/*
 * Sets up the file browser's run-wide state at start (icons), and clears file types, icons and the
 * clipboard at stop.
 */
#include "gui/files/browser_run.h"

#include "gui/files/clipboard.h"
#include "gui/files/file_types.h"
#include "gui/files/icons.h"

namespace gui::files {

void start_file_browser() { make_builtin_icons(); }

void stop_file_browser()
{
    clear_file_types();
    clear_icons();
    shared_clipboard() = Clipboard();
}

}  // namespace gui::files
