// The preview window's contents for the focused entry.
#ifndef ZORPA_GUI_FILES_PREVIEW_H
#define ZORPA_GUI_FILES_PREVIEW_H

#include "geometry.h"
#include "gui/files/entry.h"
#include "gui/files/location.h"

namespace gui {
class Container;
}

namespace gui::files {

// The size of the pane, the same for every entry so that the window keeps its size while the focus
// moves: an image as large as the browser shows one, and three lines of text under it. What a viewer
// puts there beyond that scrolls, or is cut at the right.
Size preview_pane_size();

// Empties the pane and fills it for the entry: an image that Allegro loads (bmp, pcx, tga, lbm) is
// shown by the browser itself; otherwise an entry of a registered type with a viewer goes to the
// viewer, with the pane as the container being built; anything else gets its name and type. Then the
// window is laid out again, where it stands, and drawn.
void show_preview(Container &pane, const Location &location, const Entry &entry);

// Whether the browser shows the file as an image itself: by its extension, in any case.
bool is_image_name(const std::string &name);

}  // namespace gui::files

#endif
