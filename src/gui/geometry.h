// Plain geometry shared by layout, drawing and input.
#pragma once

namespace gui {

struct Size {
    int w = 0, h = 0;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    int right() const { return x + w; }
    int bottom() const { return y + h; }
    // A negative width or height also counts as empty.
    bool empty() const { return w <= 0 || h <= 0; }
    // Half-open: a rectangle at x 0 with width 10 holds columns 0 to 9, not 10.
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool intersects(const Rect &o) const
    {
        // Strict comparisons, so rectangles that share only an edge do not intersect.
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
};

Rect united(const Rect &a, const Rect &b);
Rect intersected(const Rect &a, const Rect &b);

}  // namespace gui
