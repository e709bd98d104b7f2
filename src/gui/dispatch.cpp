#include "gui/dispatch.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>

#include "gui/input.h"
#include "gui/instance.h"
#include "gui/menu.h"
#include "gui/style.h"
#include "gui/tooltip.h"
#include "gui/window.h"

namespace gui {

namespace {

const int double_click_slop = 3;  // pixels the pointer may move between the two presses

// 2 when this press completes a double click.
int count_clicks(Instance &in, int x, int y, int button)
{
    unsigned now = input().now_ms();
    LastClick &last = in.last_click;
    bool twice = last.valid && last.button == button && now - last.time <= style.double_click_ms &&
                 std::abs(x - last.x) <= double_click_slop && std::abs(y - last.y) <= double_click_slop;
    last = {!twice, now, x, y, button};
    return twice ? 2 : 1;
}

// The object under the pointer, for tool tips: none while a menu is open or over a blocked window.
int hovered(int x, int y)
{
    if (!instance()->menus.empty())
        return 0;
    Window *w = window_at(x, y);
    if (!w || blocked(w))
        return 0;
    return w->hit(x, y)->id();
}

// Moves a window by its title bar, keeping enough of the bar on the screen to take hold of it again.
void drag_window(Window &w, int x, int y)
{
    const int keep = 2 * style.title_height;
    Rect screen_area{0, 0, instance()->back->w, instance()->back->h};
    w.invalidate();
    w.rect.x = std::max(keep - w.rect.w, std::min(x, screen_area.w - keep));
    w.rect.y = std::max(0, std::min(y, screen_area.h - style.title_height));
    w.invalidate();
}

void pointer_move(int x, int y)
{
    Instance *in = instance();
    tooltip_pointer(hovered(x, y), input().now_ms());
    if (Window *w = in->window(in->drag.window)) {
        drag_window(*w, x - in->drag.dx, y - in->drag.dy);
        return;
    }
    if (Object *o = in->find(in->capture)) {
        o->drag({x, y, 1, 1});
        return;
    }
    if (!in->menus.empty())
        menu_move(x, y);
}

// A press gives the focus to the object pressed, or to the nearest container of it that takes the
// focus (a list, for its scroll bar); elsewhere it takes the focus away (ending an edit).
Object *focus_target(Object *o)
{
    while (o && !o->focusable())
        o = o->parent();
    return o;
}

void pointer_press(const PointerEvent &ev)
{
    Instance *in = instance();
    hide_tooltip();
    if (!in->menus.empty() && menu_press(ev))
        return;
    Window *w = window_at(ev.x, ev.y);
    if (!w || blocked(w))
        return;
    raise(w);
    activate(w);
    in->current_window = w->id();
    if (w->close_box().contains(ev.x, ev.y)) {
        auto on_close = w->on_close;
        on_close();
        return;
    }
    if (w->title_bar().contains(ev.x, ev.y)) {
        if (w->movable() && ev.button == 1)
            in->drag = {w->id(), ev.x - w->rect.x, ev.y - w->rect.y};
        return;
    }
    Object *o = w->hit(ev.x, ev.y);
    set_focus(w, focus_target(o));
    unsigned generation = in->generation;
    int id = o->id();
    bool capture = o->press(ev);
    if (capture && alive(generation) && in->find(id))
        in->capture = id;
}

void pointer_release(const PointerEvent &ev)
{
    Instance *in = instance();
    in->drag.window = 0;
    Object *o = in->find(in->capture);
    in->capture = 0;
    if (o)
        o->release(ev);
    else if (!in->menus.empty())
        menu_release(ev);
}

void focus_step(Window *w, bool back)
{
    std::vector<Object *> chain = focus_chain(w);
    if (chain.empty())
        return;
    auto n = static_cast<int>(chain.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (chain[static_cast<size_t>(i)]->id() == w->focus)
            at = i;
    int next = at < 0 ? (back ? n - 1 : 0) : ((at + (back ? -1 : 1)) % n + n) % n;
    set_focus(w, chain[static_cast<size_t>(next)]);
}

Object *find_hotkey(Object *o, const KeyEvent &ev)
{
    if (o->hotkey_matches(ev))
        return o;
    if (Container *c = o->as_container())
        for (const auto &child : c->children())
            if (Object *found = find_hotkey(child.get(), ev))
                return found;
    return nullptr;
}

void key_press(const KeyEvent &ev)
{
    hide_tooltip();
    if (!instance()->menus.empty()) {
        menu_key(ev);
        return;
    }
    Window *w = key_window();
    if (!w)
        return;
    if (Object *f = focused(w))
        if (f->key(ev))
            return;
    if (ev.scancode == KEY_TAB) {
        focus_step(w, ev.shifts & KB_SHIFT_FLAG);
        return;
    }
    if (Object *o = find_hotkey(w, ev))
        o->hotkey();
}

}  // namespace

void dispatch(const InputEvent &ev)
{
    switch (ev.kind) {
    case InputEvent::Move:
        pointer_move(ev.x, ev.y);
        break;
    case InputEvent::Press:
        pointer_press({ev.x, ev.y, ev.button, count_clicks(*instance(), ev.x, ev.y, ev.button)});
        break;
    case InputEvent::Release:
        pointer_release({ev.x, ev.y, ev.button, 1});
        break;
    case InputEvent::Key:
        key_press(ev.key);
        break;
    case InputEvent::Call:
        ev.call();
        break;
    }
}

}  // namespace gui
