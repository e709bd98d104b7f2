// The queries of cgui_input.h.
#include "cgui_input.h"
#include "instance.h"
#include "menu.h"
#include "window.h"

namespace gui {

namespace {

Object *find_text(Object *o, const std::string &text) {
    if (o->text() == text) return o;
    if (Container *c = o->as_container())
        for (const auto &child : c->children())
            if (Object *found = find_text(child.get(), text)) return found;
    return nullptr;
}

}  // namespace

}  // namespace gui

using namespace gui;

int CguiFindObject(const char *text) {
    Instance *in = instance();
    if (!in || !text) return 0;
    for (auto it = in->menus.rbegin(); it != in->menus.rend(); ++it)
        if (Object *o = find_text(it->get(), text)) return o->id();
    for (auto it = in->windows.rbegin(); it != in->windows.rend(); ++it)
        if (Object *o = find_text(it->get(), text)) return o->id();
    return 0;
}

int CguiObjectRect(int id, int *x, int *y, int *w, int *h) {
    Instance *in = instance();
    Object *o = in ? in->find(id) : nullptr;
    if (!o) return 0;
    Rect r = o->screen_rect();
    *x = r.x;
    *y = r.y;
    *w = r.w;
    *h = r.h;
    return 1;
}

int CguiWindowCount(void) {
    Instance *in = instance();
    return in ? static_cast<int>(in->windows.size()) : 0;
}

int CguiMenuCount(void) {
    Instance *in = instance();
    return in ? static_cast<int>(in->menus.size()) : 0;
}
