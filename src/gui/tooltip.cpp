/*
 * Tool tips are kept as one shared state in the instance. tooltip_pointer records which object the
 * pointer is over and when it arrived. tooltip_tick shows that object's tip once the pointer has
 * rested for the style's delay, and draw_tooltip paints it at the rectangle tooltip_tick chose.
 * Showing and hiding each invalidate that rectangle, so the next redraw adds or clears the tip.
 */
#include "gui/tooltip.h"

#include <allegro.h>

#include <algorithm>

#include "gui/cgui.h"
#include "gui/input.h"
#include "gui/instance.h"
#include "gui/object.h"
#include "gui/style.h"

namespace gui {

void tooltip_pointer(int id, unsigned now)
{
    Tooltip &tip = instance()->tooltip;
    // Moving within the object whose tip is already up keeps the tip. Any other call hides the tip
    // and restarts the timer, so the pointer must rest for the full delay again.
    if (tip.shown && tip.object == id)
        return;
    hide_tooltip();
    tip.object = id;
    tip.since = now;
}

void tooltip_tick(unsigned now)
{
    Instance *in = instance();
    Tooltip &tip = in->tooltip;
    // An object id of 0 means nothing is under the pointer. The unsigned subtraction still gives
    // the elapsed time when the clock wraps.
    if (tip.shown || !tip.object || now - tip.since < style.tooltip_delay_ms)
        return;
    Object *o = in->find(tip.object);
    if (!o || o->tooltip.empty())
        return;
    int px, py;
    input().pointer(&px, &py);
    int pad = style.tooltip_pad;
    // The extra 2 pixels leave room for the one-pixel frame that draw_tooltip puts round the
    // padded text.
    int w = text_length(font, o->tooltip.c_str()) + 2 * pad + 2;
    int h = text_height(font) + 2 * pad + 2;
    // The tip starts at the pointer's x but is pushed left to fit the back buffer, never past 0.
    // For example, px 630 with width 80 on a 640-wide buffer gives x 560. It goes 20 pixels below
    // the pointer, or above it when it would run off the bottom.
    int x = std::max(0, std::min(px, in->back->w - w));
    int y = py + 20;
    if (y + h > in->back->h)
        y = py - h - 4;
    tip.text = o->tooltip;
    tip.rect = {x, y, w, h};
    tip.shown = true;
    in->invalidate(tip.rect);
}

void hide_tooltip()
{
    Instance *in = instance();
    if (!in->tooltip.shown)
        return;
    in->tooltip.shown = false;
    in->invalidate(in->tooltip.rect);
}

void draw_tooltip(BITMAP *bmp)
{
    const Tooltip &tip = instance()->tooltip;
    if (!tip.shown)
        return;
    const Rect &r = tip.rect;
    rectfill(bmp, r.x, r.y, r.right() - 1, r.bottom() - 1, color(bmp, style.tooltip));
    rect(bmp, r.x, r.y, r.right() - 1, r.bottom() - 1, color(bmp, style.tooltip_text));
    textout_ex(bmp, font, tip.text.c_str(), r.x + style.tooltip_pad + 1, r.y + style.tooltip_pad + 1,
               color(bmp, style.tooltip_text), -1);
}

}  // namespace gui

int ToolTipText(int id, const char *text)
{
    gui::Instance *in = gui::instance();
    gui::Object *o = in ? in->find(id) : nullptr;
    if (!o)
        return 0;
    // A null text clears the tip. The function returns 0 when there is no instance or no object
    // with that id.
    o->tooltip = text ? text : "";
    return 1;
}
