/*
 * Implements object registration, screen geometry and container scrolling. Each object registers
 * with the current Instance when it is built, and unregisters at destruction only if that run is
 * still alive. Screen positions come from walking up the parents, adding each client origin and
 * subtracting the parent's scroll. Container::measure calls layout_children and, when the contents
 * are taller than the room and can_scroll allows it, keeps a ScrollBar outside children_. The
 * bar's callback and the scrolling keys both go through set_scroll, which clamps the offset and
 * keeps the bar in line units.
 */
#include "gui/object.h"

#include <allegro.h>

#include <algorithm>

#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/listbox.h"
#include "gui/style.h"
#include "gui/window.h"

namespace gui {

namespace {

// One step of a scrolling container's arrows and keys: a row of text and the gap below it.
int scroll_line() { return text_height(font) + style.text_leading + style.spacing; }

}  // namespace

bool Pair::is_code() const { return b == AUTOINDICATOR; }

Object::Object(Pair p) : pos(p)
{
    // Outside a run the object gets generation 0 and id 0.
    Instance *in = instance();
    generation_ = in ? in->generation : 0;
    id_ = in ? in->add_object(this) : 0;
}

// An object can outlive its run (a window set aside by a requester that the shut-down unwound).
Object::~Object()
{
    if (alive(generation_))
        instance()->remove_object(id_);
}

Window *Object::window()
{
    // Returns null when the outermost container is not a Window.
    Object *o = this;
    while (o->parent_)
        o = o->parent_;
    return dynamic_cast<Window *>(o);
}

Rect Object::screen_rect() const
{
    if (!parent_)
        return rect;
    Rect client = parent_->client_screen_rect();
    // The scroll bar gets offset 0 from offset_of, so it stays put while the contents scroll. For
    // example, a client origin of (100, 50), a child rect at (4, 30) and a scroll of 20 give (104,
    // 60).
    return {client.x + rect.x, client.y + rect.y - parent_->offset_of(this), rect.w, rect.h};
}

Rect Object::visible_rect() const
{
    Rect r = screen_rect();
    // The walk stops as soon as the rect is empty.
    for (const Container *c = parent_; c && !r.empty(); c = c->parent_)
        r = intersected(r, c->view_screen_rect());
    return r.empty() ? Rect{} : r;
}

void Object::invalidate() const
{
    if (alive(generation_))
        instance()->invalidate(screen_rect());
}

Container::Container(Pair p, Pair s) : Object(p), size(s) {}

// Children go first, while the container's id is still known to them as their parent's.
Container::~Container() { clear(); }

Object *Container::add(std::unique_ptr<Object> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

void Container::clear()
{
    // Invalidates before clearing, while rect still covers the old contents; the scroll resets
    // because new contents may be shorter.
    invalidate();
    children_.clear();
    scroll_ = 0;
}

Rect Container::client_screen_rect() const
{
    Rect r = screen_rect();
    Insets in = insets();
    return {r.x + in.left, r.y + in.top, r.w - in.left - in.right, r.h - in.top - in.bottom};
}

Rect Container::view_screen_rect() const
{
    Rect r = client_screen_rect();
    if (bar_)
        r.w -= bar_->rect.w;
    return r;
}

int Container::offset_of(const Object *child) const { return child == bar_.get() ? 0 : scroll_; }

Size Container::client_room() const
{
    Insets in = insets();
    Size r{room.w - in.left - in.right, room.h - in.top - in.bottom};
    // A fixed size caps the room, and the result clamps to 0 when the insets exceed the room.
    if (!size.is_code())
        r = {std::min(r.w, size.a), std::min(r.h, size.b)};
    return {std::max(r.w, 0), std::max(r.h, 0)};
}

Size Container::measure()
{
    content_ = layout_children();
    Size client = size.is_code() ? content_ : Size{size.a, size.b};
    if (can_scroll()) {
        Size most = client_room();
        // For example, contents 300 high in an adaptive container with 200 of room make client.h
        // 200, and the width grows by the bar so the bar covers no contents.
        bool taller = content_.h > std::min(client.h, most.h);
        if (taller) {
            client.h = std::min(client.h, most.h);
            if (size.is_code())
                client.w += ScrollBar::width;
        }
        client.w = std::min(client.w, most.w);
        // The bar is made once and kept across measures; it is not in children_, so its parent is
        // set by hand and its callback turns a line index into pixels.
        if (taller && !bar_) {
            bar_ = std::make_unique<ScrollBar>(Pair{0, 0}, 0,
                                               [this](int first) { set_scroll(first * scroll_line()); });
            bar_->parent_ = this;
        } else if (!taller) {
            bar_.reset();
        }
    }
    if (bar_) {
        bar_->rect = {client.w - ScrollBar::width, 0, ScrollBar::width, client.h};
        // Re-clamps the old offset against the new contents and view.
        set_scroll(scroll_);
    } else {
        scroll_ = 0;
    }
    Insets in = insets();
    return {client.w + in.left + in.right, client.h + in.top + in.bottom};
}

// The bar counts in lines; the last line may show in part, so the end of the contents can be reached.
void Container::set_scroll(int scroll)
{
    // Needs bar_. With 250 of contents, a 100-pixel view and 10-pixel lines, the offset is clamped
    // to 0..150 and the bar gets 25 lines, a page of 10 and position ceil(scroll / 10).
    int view = bar_->rect.h, line = scroll_line();
    int most = std::max(0, content_.h - view);
    int old = scroll_;
    scroll_ = std::max(0, std::min(scroll, most));
    bar_->set_range((content_.h + line - 1) / line, std::max(1, view / line), (scroll_ + line - 1) / line);
    if (scroll_ != old)
        invalidate();
}

void Container::scroll_to_show(int top, int bottom)
{
    if (!bar_)
        return;
    int view = bar_->rect.h;
    // The bottom is shown first, then the top, so the top wins when the span is taller than the
    // view.
    if (bottom > scroll_ + view)
        set_scroll(bottom - view);
    if (top < scroll_)
        set_scroll(top);
}

bool Container::key(const KeyEvent &ev)
{
    if (!bar_)
        return false;
    // A page is the view less one line, and at least one line, so one line stays in sight across a
    // page step.
    int page = std::max(scroll_line(), bar_->rect.h - scroll_line());
    switch (ev.scancode) {
    case KEY_UP:
        set_scroll(scroll_ - scroll_line());
        return true;
    case KEY_DOWN:
        set_scroll(scroll_ + scroll_line());
        return true;
    case KEY_PGUP:
        set_scroll(scroll_ - page);
        return true;
    case KEY_PGDN:
        set_scroll(scroll_ + page);
        return true;
    case KEY_HOME:
        set_scroll(0);
        return true;
    case KEY_END:
        // set_scroll clamps the content height to the last offset.
        set_scroll(content_.h);
        return true;
    default:
        return false;
    }
}

void Container::draw(BITMAP *bmp, int x, int y) { draw_children(bmp, x, y); }

void Container::draw_children(BITMAP *bmp, int x, int y)
{
    Insets in = insets();
    int cx = x + in.left, cy = y + in.top;
    Rect client{cx, cy, rect.w - in.left - in.right, rect.h - in.top - in.bottom};
    ClipScope clip(bmp, client);
    {
        // The inner clip leaves out the bar, so scrolled children cannot draw over it.
        ClipScope view(bmp, {cx, cy, client.w - (bar_ ? bar_->rect.w : 0), client.h});
        for (const auto &child : children_)
            child->draw(bmp, cx + child->rect.x, cy + child->rect.y - scroll_);
    }
    if (bar_) {
        bar_->draw(bmp, cx + bar_->rect.x, cy + bar_->rect.y);
        Window *w = window();
        // The container draws a focus outline around its view only while it holds its window's
        // focus.
        if (w && w->focus == id())
            ::rect(bmp, cx, cy, cx + client.w - bar_->rect.w - 1, cy + client.h - 1,
                   color(bmp, style.shadow));
    }
}

Object *Container::hit(int x, int y)
{
    // A point in the frame, outside the client area, hits the container itself.
    if (!client_screen_rect().contains(x, y))
        return this;
    if (bar_ && bar_->screen_rect().contains(x, y))
        return bar_.get();
    // Children are checked from last to first, so the last added, which is drawn on top, wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->screen_rect().contains(x, y))
            return (*it)->hit(x, y);
    return this;
}

}  // namespace gui
