// The file browser's icons: built-in bitmaps drawn by code, each of which a datafile may replace.
#pragma once

#include <string>

struct BITMAP;

namespace gui::files {

// The icon names, in the order in which a replacement datafile is searched.
extern const char *const icon_names[6];

// (Re)makes the built-in icons at the current colour depth, masked: their background is Allegro's
// mask colour. Replaces icons made or replaced before.
void make_builtin_icons();

// The icon of that name, or null when it is unknown or the icons were not made.
BITMAP *find_icon(const std::string &name);

// Releases every icon; called when the toolkit shuts down.
void clear_icons();

}  // namespace gui::files
