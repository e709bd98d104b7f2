// Containers opened by the public calls, and redrawing single objects.
#include "build.h"
#include "cgui.h"
#include "draw.h"
#include "window.h"

using namespace gui;

int StartContainer(int x, int y, int width, int height, const char *label, int options) {
    return open_container(std::make_unique<Frame>(Pair{x, y}, Pair{width, height}, label, options & W_FRAME));
}

void EndContainer(void) { close_container<Frame>(); }

void Refresh(int id) {
    Instance *in = instance();
    Object *o = in ? in->find(id) : nullptr;
    Window *w = o ? o->window() : nullptr;
    if (!w || !in->window(w->id())) return;   // not on the screen (yet)
    Size s = o->measure();
    if (s.w != o->rect.w || s.h != o->rect.h) w->relayout();
    o->invalidate();
    redraw();
}
