/*
 * Keeps the instance's windows in stacking order, bottom first, and carries a window from building
 * to closing. MkDialogue starts the window being built, SetWindowPosition may fix its place, and
 * DisplayWin passes it to show_window. show_window lays the window out within the screen, places
 * it, makes it current and active, and focuses its first button. A modal window blocks every
 * window displayed before it. Closing shuts the menus and passes current and active status to
 * other windows.
 */
#include "gui/window.h"

#include <allegro.h>

#include <algorithm>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/input.h"
#include "gui/instance.h"
#include "gui/menu.h"
#include "gui/style.h"

namespace gui {

namespace {

// Preorder: a container comes before its children, so the focus chain follows tree order.
void collect_focusable(Object *o, std::vector<Object *> &out)
{
    if (o->focusable())
        out.push_back(o);
    if (Container *c = o->as_container())
        for (const auto &child : c->children())
            collect_focusable(child.get(), out);
}

// The first button, which Enter presses from the start; null when there is none.
Object *first_button(Window *w)
{
    for (Object *o : focus_chain(w))
        if (dynamic_cast<Button *>(o))
            return o;
    return nullptr;
}

// With no screen both sizes are 0, so keep_on_screen pins every window at 0, 0.
int screen_w() { return screen ? screen->w : 0; }
int screen_h() { return screen ? screen->h : 0; }

// Centred on the pointer, then moved wholly onto the screen.
void place_window(Window &w)
{
    // A window given a position by SetWindowPosition keeps that position and is only moved onto
    // the screen.
    if (!w.placed) {
        int px, py;
        input().pointer(&px, &py);
        // For example, a pointer at 300, 200 and a window 200 by 100 give a corner at 200, 150.
        w.rect.x = px - w.rect.w / 2;
        w.rect.y = py - w.rect.h / 2;
    }
    keep_on_screen(w);
}

// Lays the window out within the screen: no window is larger than the screen.
void fit_to_screen(Window &w)
{
    // room is the width that Window::measure caps a window at; without a screen it is unlimited.
    w.room = screen ? Size{screen->w, screen->h} : Size{unlimited, unlimited};
    Size s = w.measure();
    w.rect.w = s.w;
    w.rect.h = s.h;
}

// Scrolls every container that holds o, from the innermost out, so that o is in view.
void scroll_into_view(Object *o)
{
    // Each scrolling ancestor is asked to show the object's span, measured from the top of its
    // content: the object's screen y, less the client top, plus the current scroll. The screen
    // rect is taken afresh for each container because scrolling an inner container moves the
    // object.
    for (Container *c = o->parent(); c; c = c->parent()) {
        if (!c->scrolls())
            continue;
        Rect r = o->screen_rect();
        int top = r.y - c->client_screen_rect().y + c->scrolled();
        c->scroll_to_show(top, top + r.h);
    }
}

}  // namespace

void keep_on_screen(Window &w)
{
    // max is applied last, so a window wider than the screen ends up at 0. For example, on a
    // 640-wide screen a 200-wide window at x 500 moves to 440.
    w.rect.x = std::max(0, std::min(w.rect.x, screen_w() - w.rect.w));
    w.rect.y = std::max(0, std::min(w.rect.y, screen_h() - w.rect.h));
}

Window::Window(Pair s, const char *t, int attributes)
    : Container({0, 0}, s), title(t ? t : ""), attr_(attributes)
{
    margin = style.margin;
}

// A window is modal unless W_FLOATING is set.
bool Window::modal() const { return !(attr_ & W_FLOATING); }
bool Window::movable() const { return !(attr_ & W_NOMOVE); }

Insets Window::insets() const
{
    int b = style.border;
    // The top inset is the border plus the title bar's height.
    return {b, b + style.title_height, b, b};
}

Size Window::measure()
{
    Size s = Container::measure();
    // The title needs its text plus a border and a margin on each side, and a close box and margin
    // more when on_close is set. The window grows to that width but never past room.w, even if
    // this cuts the title.
    int title_w = text_length(font, title.c_str()) + 2 * style.border + 2 * style.margin;
    if (on_close)
        title_w += style.close_box + style.margin;
    s.w = std::min(std::max(s.w, title_w), room.w);
    return s;
}

Rect Window::title_bar() const
{
    int b = style.border;
    return {rect.x + b, rect.y + b, rect.w - 2 * b, style.title_height};
}

Rect Window::close_box() const
{
    if (!on_close)
        return {};
    Rect t = title_bar();
    int side = style.close_box;
    // The box sits 2 pixels in from the title bar's right end and is centred vertically.
    return {t.right() - side - 2, t.y + (t.h - side) / 2, side, side};
}

void Window::draw(BITMAP *bmp, int x, int y)
{
    Rect r{x, y, rect.w, rect.h};
    face(bmp, r);
    bevel(bmp, r, true);
    Instance *in = instance();
    // Only the active window's title bar uses the active colour.
    bool active = in && in->active_window == id();
    Rect t = title_bar();
    rectfill(bmp, t.x, t.y, t.right() - 1, t.bottom() - 1,
             color(bmp, active ? style.title_active : style.title_inactive));
    int ty = t.y + (t.h - text_height(font)) / 2;
    textout_ex(bmp, font, title.c_str(), t.x + style.margin, ty, color(bmp, style.title_text), -1);
    if (on_close) {
        Rect c = close_box();
        face(bmp, c);
        bevel(bmp, c, true);
        int ink = color(bmp, style.text);
        // Two diagonals, each inset 2 pixels from the box edges, draw the cross.
        line(bmp, c.x + 2, c.y + 2, c.right() - 3, c.bottom() - 3, ink);
        line(bmp, c.right() - 3, c.y + 2, c.x + 2, c.bottom() - 3, ink);
    }
    draw_children(bmp, x, y);
}

void Window::relayout()
{
    // The old area is invalidated before the layout and the new area after it, so a window that
    // shrinks clears what it no longer covers.
    invalidate();
    fit_to_screen(*this);
    invalidate();
}

std::vector<Object *> focus_chain(Window *w)
{
    std::vector<Object *> out;
    collect_focusable(w, out);
    return out;
}

Object *focused(Window *w)
{
    Instance *in = instance();
    return w && w->focus ? in->find(w->focus) : nullptr;
}

void set_focus(Window *w, Object *object)
{
    Object *old = focused(w);
    // Giving the focus to the object that already holds it does nothing, so no focus_changed calls
    // are made.
    if (old == object)
        return;
    // The id is stored before the callbacks run, so focused() already returns the new object
    // inside them.
    w->focus = object ? object->id() : 0;
    if (old)
        old->focus_changed(false);
    if (object) {
        scroll_into_view(object);
        object->focus_changed(true);
    }
}

bool blocked(const Window *w)
{
    // open_order only rises as windows are shown and raise leaves it alone. A modal window shown
    // later blocks this one wherever the two sit in the stack.
    for (const auto &other : instance()->windows)
        if (other->modal() && other->open_order > w->open_order)
            return true;
    return false;
}

Window *window_at(int x, int y)
{
    const auto &windows = instance()->windows;
    // The walk starts from the end because the last window is on top.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->rect.contains(x, y))
            return it->get();
    return nullptr;
}

Window *key_window()
{
    Instance *in = instance();
    // If the active window is blocked, or there is none, the topmost window that is not blocked
    // takes the keyboard.
    Window *w = in->window(in->active_window);
    if (w && !blocked(w))
        return w;
    for (auto it = in->windows.rbegin(); it != in->windows.rend(); ++it)
        if (!blocked(it->get()))
            return it->get();
    return nullptr;
}

void raise(Window *w)
{
    auto &windows = instance()->windows;
    auto it = std::find_if(windows.begin(), windows.end(), [w](const auto &p) { return p.get() == w; });
    // A window that is not in the list, or is already on top, is left as it is.
    if (it == windows.end() || it + 1 == windows.end())
        return;
    // The window is held in keep across the erase and goes to the end, which is the top.
    std::unique_ptr<Window> keep = std::move(*it);
    windows.erase(it);
    windows.push_back(std::move(keep));
    w->invalidate();
}

void activate(Window *w)
{
    Instance *in = instance();
    // Both the old and the new active window are invalidated so their title bars redraw in the
    // right colours.
    if (in->active_window == w->id())
        return;
    if (Window *old = in->window(in->active_window))
        old->invalidate();
    in->active_window = w->id();
    w->invalidate();
}

void show_window(std::unique_ptr<Window> w)
{
    Instance *in = instance();
    Window *win = w.get();
    in->windows.push_back(std::move(w));
    // Each window gets a number above every window shown before it, which the modal rule in
    // blocked depends on.
    win->open_order = ++in->open_count;
    fit_to_screen(*win);
    // Placing comes after fitting, since centring and keeping the window on screen need its final
    // size.
    place_window(*win);
    in->current_window = win->id();
    activate(win);
    win->invalidate();
    // With no button, the window starts with no focus.
    set_focus(win, first_button(win));
    redraw();
}

void close_window(int id)
{
    Instance *in = instance();
    auto &windows = in->windows;
    auto it = std::find_if(windows.begin(), windows.end(), [id](const auto &w) { return w->id() == id; });
    if (it == windows.end())
        return;
    // Menus close first, and the window's area is invalidated while it is still in the list.
    close_menus();
    (*it)->invalidate();
    // gone keeps the window alive until the function returns, while the ids that name it are
    // cleared.
    std::unique_ptr<Window> gone = std::move(*it);
    windows.erase(it);
    if (in->drag.window == id)
        in->drag.window = 0;
    // Current status passes to the topmost remaining window, or 0 when no window is left.
    if (in->current_window == id)
        in->current_window = windows.empty() ? 0 : windows.back()->id();
    // Active status goes to key_window's choice, so a blocked window is skipped.
    if (in->active_window == id) {
        in->active_window = 0;
        if (Window *next = key_window())
            activate(next);
    }
}

}  // namespace gui

using namespace gui;

int MkDialogue(int width, int height, const char *label, int attr)
{
    Instance *in = instance();
    // Only one window can be built at a time. The function also returns -1 when there is no
    // instance.
    if (!in || in->building)
        return -1;
    in->building = std::make_unique<Window>(Pair{width, height}, label, attr);
    // targets is reset to hold just the new window.
    in->targets.assign(1, in->building.get());
    return in->building->id();
}

void SetWindowPosition(int x, int y)
{
    Instance *in = instance();
    if (!in || !in->building)
        return;
    in->building->rect.x = x;
    in->building->rect.y = y;
    in->building->placed = true;
}

void DisplayWin(void)
{
    Instance *in = instance();
    if (!in || !in->building)
        return;
    in->targets.clear();
    // Moving the window out leaves building null, so another MkDialogue may begin.
    show_window(std::move(in->building));
}

void CloseWin(void *)
{
    // Closes the current window; the callback argument plays no part.
    if (Instance *in = instance())
        close_window(in->current_window);
}

void Refresh(int id)
{
    Instance *in = instance();
    Object *o = in ? in->find(id) : nullptr;
    Window *w = o ? o->window() : nullptr;
    // Objects in a window that is still being built, or is no longer listed, are skipped.
    if (!w || !in->window(w->id()))
        return;  // not on the screen (yet)
    Size s = o->measure();
    // The whole window is laid out again only when the object's measured size differs from its
    // laid-out size; otherwise only the object is redrawn.
    if (s.w != o->rect.w || s.h != o->rect.h)
        w->relayout();
    o->invalidate();
    redraw();
}
