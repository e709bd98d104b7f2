// Drawing: bevelled edges shared by the objects, and composing the screen from the back buffer.
#pragma once

#include "gui/geometry.h"

struct BITMAP;

namespace gui {

// A raised (or sunken) edge one pixel wide around r.
void bevel(BITMAP *bmp, const Rect &r, bool raised);
// An etched line around r, as frames and separators use.
void etched(BITMAP *bmp, const Rect &r);
void etched_hline(BITMAP *bmp, int x1, int x2, int y);
// Fills r in the face colour.
void face(BITMAP *bmp, const Rect &r);

// Draws the invalidated areas into the back buffer and copies them to the screen.
void redraw();

// Limits drawing on bmp to the part of r inside the current clip for the lifetime of the scope.
class ClipScope {
public:
    ClipScope(BITMAP *bmp, const Rect &r);
    ~ClipScope();
    ClipScope(const ClipScope &) = delete;
    ClipScope &operator=(const ClipScope &) = delete;

private:
    BITMAP *bmp_;
    int x1_, y1_, x2_, y2_;
};

}  // namespace gui
