/*
 * Draws the bevelled edges the objects share, and composes the screen. redraw takes the dirty
 * areas gathered in the instance and repaints each one into the back buffer, from the desktop
 * colour up through the windows, the menus and the tool tip, then copies it to the screen.
 * ClipScope keeps all drawing inside the area being composed and puts back the earlier clip when
 * it ends.
 */
#include "gui/draw.h"
#include "gui/trace.h"

#include <allegro.h>

#include "gui/instance.h"
#include "gui/menu.h"
#include "gui/style.h"
#include "gui/tooltip.h"
#include "gui/window.h"

namespace gui {

void bevel(BITMAP *bmp, const Rect &r, bool raised)
{
    int lit = color(bmp, style.light), dim = color(bmp, style.shadow);
    // A raised edge is lit at the top and left and shadowed at the bottom and right; a sunken edge
    // swaps the two colours.
    int tl = raised ? lit : dim, br = raised ? dim : lit;
    hline(bmp, r.x, r.y, r.right() - 1, tl);
    vline(bmp, r.x, r.y, r.bottom() - 1, tl);
    hline(bmp, r.x, r.bottom() - 1, r.right() - 1, br);
    vline(bmp, r.right() - 1, r.y, r.bottom() - 1, br);
}

void etched(BITMAP *bmp, const Rect &r)
{
    // A sunken bevel and a raised bevel one pixel lower and to the right, each a pixel smaller,
    // make a groove that fits exactly in r.
    bevel(bmp, {r.x, r.y, r.w - 1, r.h - 1}, false);
    bevel(bmp, {r.x + 1, r.y + 1, r.w - 1, r.h - 1}, true);
}

void etched_hline(BITMAP *bmp, int x1, int x2, int y)
{
    hline(bmp, x1, y, x2, color(bmp, style.shadow));
    hline(bmp, x1, y + 1, x2, color(bmp, style.light));
}

void face(BITMAP *bmp, const Rect &r)
{
    rectfill(bmp, r.x, r.y, r.right() - 1, r.bottom() - 1, color(bmp, style.face));
}

ClipScope::ClipScope(BITMAP *bmp, const Rect &r) : bmp_(bmp)
{
    get_clip_rect(bmp, &x1_, &y1_, &x2_, &y2_);
    // add_clip_rect intersects with the current clip, so a scope inside another scope never draws
    // outside the outer one.
    add_clip_rect(bmp, r.x, r.y, r.right() - 1, r.bottom() - 1);
}

ClipScope::~ClipScope() { set_clip_rect(bmp_, x1_, y1_, x2_, y2_); }

namespace {

// Draws everything that lies in r, bottom to top, into the back buffer.
void compose(Instance &in, const Rect &r)
{
    BITMAP *back = in.back;
    ClipScope clip(back, r);
    rectfill(back, r.x, r.y, r.right() - 1, r.bottom() - 1, color(back, style.desktop));
    for (const auto &w : in.windows)
        if (w->rect.intersects(r))
            w->draw(back, w->rect.x, w->rect.y);
    for (const auto &m : in.menus)
        if (m->rect.intersects(r))
            m->draw(back, m->rect.x, m->rect.y);
    draw_tooltip(back);
}

}  // namespace

void redraw()
{
    Instance *in = instance();
    if (!in || !in->back || !screen || in->dirty.empty())
        return;
    std::vector<Rect> areas;
    // Swapping empties the list before drawing, so areas invalidated while composing stay for the
    // next redraw.
    areas.swap(in->dirty);
    Rect whole{0, 0, in->back->w, in->back->h};
    for (const Rect &area : areas) {
        Rect r = intersected(area, whole);
        if (r.empty())
            continue;
        compose(*in, r);
        // The mouse pointer is hidden over just this area while the blit overwrites it.
        scare_mouse_area(r.x, r.y, r.w, r.h);
        blit(in->back, screen, r.x, r.y, r.x, r.y, r.w, r.h);
        unscare_mouse();
    }
    write_trace();
}

}  // namespace gui
