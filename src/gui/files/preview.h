// The preview window's contents for the focused entry.
#ifndef ZORPA_GUI_FILES_PREVIEW_H
#define ZORPA_GUI_FILES_PREVIEW_H

#include "gui/files/entry.h"
#include "gui/files/location.h"

namespace gui {
class Container;
}

namespace gui::files {

// Empties the pane and fills it for the entry: an image that Allegro loads (bmp, pcx, tga, lbm) is
// shown by the browser itself; otherwise an entry of a registered type with a viewer goes to the
// viewer, with the pane as the container being built; anything else gets its name and type. Then the
// window is laid out again and drawn.
void show_preview(Container &pane, const Location &location, const Entry &entry);

// Whether the browser shows the file as an image itself: by its extension, in any case.
bool is_image_name(const std::string &name);

}  // namespace gui::files

#endif
