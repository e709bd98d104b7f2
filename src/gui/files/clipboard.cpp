#include "gui/files/clipboard.h"

namespace gui::files {

// Never destroyed: the toolkit's shut-down may run from an exit handler, after static objects are gone.
Clipboard &shared_clipboard()
{
    static auto *clipboard = new Clipboard;
    return *clipboard;
}

}  // namespace gui::files
