// The queries of cgui_input.h.
#include "gui/cgui_input.h"
#include "gui/instance.h"
#include "gui/menu.h"
#include "gui/window.h"

using namespace gui;

int CguiFindObject(const char *text)
{
    if (!text)
        return 0;
    // Matches the label text exactly; returns 0 when text is null or nothing matches.
    Object *o = find_object([text](const Object &object) { return object.text() == text; });
    return o ? o->id() : 0;
}

int CguiObjectRect(int id, int *x, int *y, int *w, int *h)
{
    Instance *in = instance();
    Object *o = in ? in->find(id) : nullptr;
    // Returns 0 with the outputs untouched when there is no run or the id is unknown; otherwise it
    // gives the screen rect.
    if (!o)
        return 0;
    Rect r = o->screen_rect();
    *x = r.x;
    *y = r.y;
    *w = r.w;
    *h = r.h;
    return 1;
}

int CguiWindowCount(void)
{
    Instance *in = instance();
    return in ? static_cast<int>(in->windows.size()) : 0;
}

int CguiMenuCount(void)
{
    Instance *in = instance();
    return in ? static_cast<int>(in->menus.size()) : 0;
}
