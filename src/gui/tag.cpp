/*
 * A tag is a fixed label whose hotkey passes the keyboard focus onward. The hotkey walks the tag's
 * window depth first, in child order, and focuses the first object from the tag's own place onward
 * that takes the focus. AddTag makes a tag at a position and passes it to add_object.
 */
#include <algorithm>
#include <allegro.h>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/style.h"
#include "gui/widgets.h"
#include "gui/window.h"

namespace gui {

Tag::Tag(Pair p, const char *text) : Object(p), label_(parse_label(text)) {}

Size Tag::measure() { return measure_label(label_, this); }

void Tag::draw(BITMAP *bmp, int x, int y) { draw_label(bmp, label_, x, y, color(bmp, style.text), this); }

void Tag::hotkey()
{
    Window *w = window();
    if (!w)
        return;
    // The objects of the window in tree order; the tag's own place is found among all of them.
    std::vector<Object *> order;
    // Children are pushed in reverse so the first child is popped first. This gives a preorder
    // walk where each container comes before its children.
    std::vector<Object *> stack{w};
    while (!stack.empty()) {
        Object *o = stack.back();
        stack.pop_back();
        order.push_back(o);
        if (Container *c = o->as_container())
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
                stack.push_back(it->get());
    }
    // If the tag is not in the tree, self is end and the search below finds nothing.
    auto self = std::find(order.begin(), order.end(), this);
    auto next = std::find_if(self, order.end(), [](Object *o) { return o->focusable(); });
    // With no focusable object after the tag, the focus stays where it is; the search does not
    // wrap back to the start.
    if (next != order.end())
        set_focus(w, *next);
}

}  // namespace gui

int AddTag(int x, int y, const char *label)
{
    return gui::add_object(std::make_unique<gui::Tag>(gui::Pair{x, y}, label));
}
