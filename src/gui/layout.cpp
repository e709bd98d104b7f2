// Placing a container's children by their position pairs.
//
// A pair whose second value is AUTOINDICATOR is a position code relative to the previous child:
//   DOWNLEFT  a new row at the left margin, below everything placed so far;
//   RIGHT     right of the previous child, in its row;
//   LEFT      at the previous child's place; the children of that row from there on move right by
//             the new child's width and the spacing.
// The first child of a container goes to the top-left corner whatever its code. Any other pair is a
// position relative to the client area's top-left corner.
#include <algorithm>

#include "cgui.h"
#include "object.h"
#include "style.h"

namespace gui {

namespace {

struct Placed {
    Object *object;
    int row;
};

void place(Object &child, std::vector<Placed> &placed, int &rows, int margin) {
    if (!child.pos.is_code()) {
        child.rect.x = child.pos.a;
        child.rect.y = child.pos.b;
        placed.push_back({&child, rows++});
        return;
    }
    if (placed.empty()) {
        child.rect.x = margin;
        child.rect.y = margin;
        placed.push_back({&child, rows++});
        return;
    }
    const Placed prev = placed.back();
    const Rect &p = prev.object->rect;
    switch (child.pos.a) {
    case CGUI_POS_RIGHT:
        child.rect.x = p.right() + style.spacing;
        child.rect.y = p.y;
        placed.push_back({&child, prev.row});
        return;
    case CGUI_POS_LEFT:
        child.rect.x = p.x;
        child.rect.y = p.y;
        for (Placed &other : placed)
            if (other.row == prev.row && other.object->rect.x >= p.x)
                other.object->rect.x += child.rect.w + style.spacing;
        placed.push_back({&child, prev.row});
        return;
    default: {   // DOWNLEFT, and codes this toolkit does not know
        int bottom = 0;
        for (const Placed &other : placed) bottom = std::max(bottom, other.object->rect.bottom());
        child.rect.x = margin;
        child.rect.y = bottom + style.spacing;
        placed.push_back({&child, rows++});
    }
    }
}

}  // namespace

Size Container::layout_children() {
    std::vector<Placed> placed;
    int rows = 0;
    for (const auto &child : children_) {
        Size s = child->measure();
        child->rect.w = s.w;
        child->rect.h = s.h;
        place(*child, placed, rows, margin);
    }
    Size extent;
    for (const Placed &p : placed) {
        extent.w = std::max(extent.w, p.object->rect.right() + margin);
        extent.h = std::max(extent.h, p.object->rect.bottom() + margin);
    }
    return extent;
}

}  // namespace gui
