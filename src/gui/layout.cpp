// Placing a container's children by their position pairs.
//
// A pair whose second value is AUTOINDICATOR is a position code relative to the previous child:
//   DOWNLEFT  a new row at the left margin, below everything placed so far;
//   RIGHT     right of the previous child, in its row;
//   LEFT      at the previous child's place; the children of that row from there on move right by
//             the new child's width and the spacing.
// The first child of a container goes to the top-left corner whatever its code. Any other pair is a
// position relative to the client area's top-left corner.
//
// How much room each child container gets is told in object.h.
#include <algorithm>

#include "gui/cgui.h"
#include "gui/listbox.h"
#include "gui/object.h"
#include "gui/style.h"

namespace gui {

namespace {

struct Placed {
    Object *object;
    int row;
};

void place(Object &child, std::vector<Placed> &placed, int &rows, int margin)
{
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
    default: {  // DOWNLEFT, and codes this toolkit does not know
        int bottom = 0;
        for (const Placed &other : placed)
            bottom = std::max(bottom, other.object->rect.bottom());
        child.rect.x = margin;
        child.rect.y = bottom + style.spacing;
        placed.push_back({&child, rows++});
    }
    }
}

}  // namespace

Size Container::place_children()
{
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

namespace {

// The least a container given less room keeps in view: its scroll bar's arrows and a thumb.
const int least_view = 3 * ScrollBar::width;

int &along(Size &s, bool down) { return down ? s.h : s.w; }
int along(const Rect &r, bool down) { return down ? r.h : r.w; }

}  // namespace

// Every child may take at most the room of the client area. When together they need more, the largest
// child container that can give up the difference is given that much less, and the children are placed
// again; first down, then across. A child given less room that still does not give way (its own
// children keep it large) gets its full room back, and this container keeps to its room instead.
Size Container::layout_children()
{
    Size most = client_room();
    for (const auto &child : children_)
        if (Container *c = child->as_container())
            c->room = most;
    Size extent = place_children();
    for (bool down : {true, false}) {
        int excess = along(extent, down) - along(most, down);
        if (excess <= 0)
            continue;
        Container *largest = nullptr;
        for (const auto &child : children_) {
            Container *c = child->as_container();
            if (c && c->can_scroll() && along(c->rect, down) - excess >= least_view &&
                (!largest || along(c->rect, down) > along(largest->rect, down)))
                largest = c;
        }
        if (!largest)
            continue;
        int given = along(largest->rect, down) - excess;
        along(largest->room, down) = given;
        Size again = place_children();
        if (along(again, down) <= along(most, down)) {
            extent = again;
        } else {
            along(largest->room, down) = along(most, down);
            extent = place_children();
        }
    }
    return extent;
}

}  // namespace gui
