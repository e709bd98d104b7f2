// The preview window's contents for the focused entry.
#pragma once

#include "gui/files/entry.h"
#include "gui/files/location.h"
#include "gui/geometry.h"

namespace gui {
class Container;
}

namespace gui::files {

// The size of the pane, the same for every entry so that the window keeps its size while the focus
// moves: an image as large as the browser shows one, and three lines of text under it. What a viewer
// puts there beyond that scrolls, or is cut at the right.
Size preview_pane_size();

// Empties the pane and fills it for the entry: an image file (bmp, pcx, tga, lbm, see image_file.h)
// is shown by the browser itself, or said to be unreadable; otherwise an entry of a registered type
// with a viewer goes to the viewer, with the pane as the container being built; anything else gets
// its name and type. Then the window is laid out again, where it stands, and drawn.
void show_preview(Container &pane, const Location &location, const Entry &entry);

}  // namespace gui::files
