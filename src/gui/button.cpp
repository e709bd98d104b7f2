/*
 * A push button that sizes itself to its parsed label plus the style's padding, looks sunk while
 * the pointer that pressed it stays over it, and runs its callback on a release inside it or on
 * Enter, keypad Enter or Space.
 */
#include <allegro.h>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/loop.h"
#include "gui/style.h"
#include "gui/widgets.h"
#include "gui/window.h"

namespace gui {

Button::Button(Pair p, const char *text, Callback cb, void *data)
    : Object(p), label_(parse_label(text)), cb_(cb), data_(data)
{
}

Size Button::measure()
{
    Size s = measure_label(label_, this);
    return {s.w + 2 * style.button_pad_x, s.h + 2 * style.button_pad_y};
}

void Button::draw(BITMAP *bmp, int x, int y)
{
    Rect r{x, y, rect.w, rect.h};
    // Dragging out while the button is held shows it raised again.
    bool down = pressed_ && inside_;
    face(bmp, r);
    Window *w = window();
    bool has_focus = w && w->focus == id();
    if (has_focus)
        ::rect(bmp, x, y, r.right() - 1, r.bottom() - 1, color(bmp, style.text));
    // The focus outline takes the outer pixel, so the bevel moves in by one.
    Rect edge = has_focus ? Rect{x + 1, y + 1, r.w - 2, r.h - 2} : r;
    bevel(bmp, edge, !down);
    Size s = measure_label(label_, this);
    int shift = down ? 1 : 0;
    // Centred: width 60 and a label 40 wide put the label at x + 10, one pixel further right and
    // down while sunk.
    draw_label(bmp, label_, x + (r.w - s.w) / 2 + shift, y + (r.h - s.h) / 2 + shift, color(bmp, style.text),
               this);
}

bool Button::press(const PointerEvent &ev)
{
    if (ev.button != 1)
        return false;
    pressed_ = inside_ = true;
    invalidate();
    return true;
}

void Button::drag(const PointerEvent &ev)
{
    bool inside = screen_rect().contains(ev.x, ev.y);
    if (inside == inside_)
        return;
    inside_ = inside;
    invalidate();
}

void Button::release(const PointerEvent &ev)
{
    bool inside = screen_rect().contains(ev.x, ev.y);
    pressed_ = inside_ = false;
    invalidate();
    // A release off the button cancels the press.
    if (inside)
        activate();
}

bool Button::key(const KeyEvent &ev)
{
    if (ev.scancode != KEY_ENTER && ev.scancode != KEY_ENTER_PAD && ev.scancode != KEY_SPACE)
        return false;
    activate();
    return true;
}

void Button::activate()
{
    // Makes this window current so that CloseWin called from the callback closes it.
    if (Window *w = window())
        instance()->current_window = w->id();
    run_callback(cb_, data_);
}

}  // namespace gui

int AddButton(int x, int y, const char *label, void (*cb)(void *data), void *data)
{
    return gui::add_object(std::make_unique<gui::Button>(gui::Pair{x, y}, label, cb, data));
}
