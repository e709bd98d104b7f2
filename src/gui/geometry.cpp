/*
 * Combines rectangles: united gives the smallest rectangle holding both and ignores an empty one,
 * while intersected gives their overlap.
 */
#include "gui/geometry.h"

#include <algorithm>

namespace gui {

Rect united(const Rect &a, const Rect &b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

Rect intersected(const Rect &a, const Rect &b)
{
    int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    // Rectangles that only touch, or do not meet, give an empty rectangle.
    if (r <= x || btm <= y)
        return {};
    return {x, y, r - x, btm - y};
}

}  // namespace gui
