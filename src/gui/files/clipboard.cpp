#include "gui/files/clipboard.h"

namespace gui::files {

Clipboard &shared_clipboard()
{
    static Clipboard clipboard;
    return clipboard;
}

}  // namespace gui::files
