/*
 * Implements a vertical scroll bar and an owner-drawn list box that keeps one as its only child.
 * The list stores only its first visible row and its selection; the row count and all row drawing
 * come from the ListRows callbacks, asked each time. set_range clamps the bar's first row, and the
 * list copies the clamped value back after scroll_into_view and reload, so the two agree. When the
 * user scrolls the bar, its callback writes the new first row into the list and redraws it.
 */
#include "gui/listbox.h"

#include <allegro.h>

#include <algorithm>

#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/style.h"
#include "gui/window.h"

namespace gui {

namespace {

const int bar_width = ScrollBar::width;

// When hi is below lo the result is lo: clamp(3, 0, -1) is 0, which is how an empty range pins a
// value at zero.
int clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

ScrollBar::ScrollBar(Pair p, int height, std::function<void(int)> scrolled)
    : Object(p), height_(height), scrolled_(std::move(scrolled))
{
}

void ScrollBar::set_range(int total, int visible, int first)
{
    total_ = std::max(total, 0);
    visible_ = std::max(visible, 1);
    first_ = clamp(first, 0, std::max(0, total_ - visible_));
    invalidate();
}

Size ScrollBar::measure() { return {bar_width, height_}; }

// The arrows are squares at both ends; the thumb's length shows the share in view.
Rect ScrollBar::thumb() const
{
    // Worked: a height of 100 leaves a track of 72. With 100 items, 10 in view and first 45, len
    // is max(7, 7) = 7 and offset is 65 * 45 / 90 = 32, so the thumb starts 46 pixels down.
    int track = rect.h - 2 * bar_width;
    if (total_ <= visible_ || track <= 0)
        return {0, bar_width, bar_width, std::max(track, 0)};
    int len = std::max(bar_width / 2, track * visible_ / total_);
    int offset = (track - len) * first_ / (total_ - visible_);
    return {0, bar_width + offset, bar_width, len};
}

void ScrollBar::draw(BITMAP *bmp, int x, int y)
{
    rectfill(bmp, x, y, x + rect.w - 1, y + rect.h - 1, color(bmp, style.light));
    Rect up{x, y, bar_width, bar_width}, down{x, y + rect.h - bar_width, bar_width, bar_width};
    int ink = color(bmp, style.text);
    for (const Rect &r : {up, down}) {
        face(bmp, r);
        bevel(bmp, r, true);
    }
    int cx = x + bar_width / 2;
    triangle(bmp, cx, up.y + 4, cx - 3, up.y + 8, cx + 3, up.y + 8, ink);
    triangle(bmp, cx, down.y + 9, cx - 3, down.y + 5, cx + 3, down.y + 5, ink);
    Rect t = thumb();
    Rect on{x + t.x, y + t.y, t.w, t.h};
    face(bmp, on);
    bevel(bmp, on, true);
}

void ScrollBar::scroll_to(int first)
{
    int old = first_;
    set_range(total_, visible_, first);
    // The owner hears only of a change that survives clamping, so scrolling past either end calls
    // nothing.
    if (first_ != old && scrolled_)
        scrolled_(first_);
}

bool ScrollBar::press(const PointerEvent &ev)
{
    int y = ev.y - screen_rect().y;
    Rect t = thumb();
    // The arrows move one item, and a press in the track on either side of the thumb moves a page
    // of visible items. Only a press on the thumb starts a drag and returns true.
    if (y < bar_width)
        scroll_to(first_ - 1);
    else if (y >= rect.h - bar_width)
        scroll_to(first_ + 1);
    else if (y < t.y)
        scroll_to(first_ - visible_);
    else if (y >= t.bottom())
        scroll_to(first_ + visible_);
    else {
        grab_ = y - t.y;
        return true;
    }
    return false;
}

void ScrollBar::drag(const PointerEvent &ev)
{
    if (grab_ < 0)
        return;
    Rect t = thumb();
    int track = rect.h - 2 * bar_width - t.h;
    if (track <= 0)
        return;
    int offset = ev.y - screen_rect().y - bar_width - grab_;
    // Rounded to the nearest row: offset 32 on a 65-pixel travel with 90 scrollable rows gives
    // (2880 + 32) / 65 = 44. Offsets outside the travel are clamped by set_range.
    scroll_to((offset * (total_ - visible_) + track / 2) / track);
}

ListBox::ListBox(Pair p, int width, int rows, int row_height, ListRows rows_of)
    : Container(p, {0, AUTOINDICATOR}), width_(width), rows_(std::max(rows, 1)),
      row_height_(std::max(row_height, 1)), of_(std::move(rows_of))
{
    // The bar is as high as the rows plus the 2-pixel inset above and below them.
    auto bar = std::make_unique<ScrollBar>(Pair{0, 0}, rows_ * row_height_ + 4, [this](int first) {
        first_ = first;
        invalidate();
    });
    bar_ = bar.get();
    add(std::move(bar));
}

int ListBox::count() const { return of_.count ? of_.count() : 0; }

Size ListBox::layout_children()
{
    bar_->rect = {width_ - bar_width, 0, bar_width, rows_ * row_height_ + 4};
    bar_->set_range(count(), rows_, first_);
    return {width_, rows_ * row_height_ + 4};
}

void ListBox::draw(BITMAP *bmp, int x, int y)
{
    Rect area{x, y, width_ - bar_width, rect.h};
    rectfill(bmp, area.x, area.y, area.right() - 1, area.bottom() - 1, color(bmp, style.field));
    bevel(bmp, area, false);
    Window *w = window();
    if (w && w->focus == id())
        ::rect(bmp, area.x + 1, area.y + 1, area.right() - 2, area.bottom() - 2, color(bmp, style.shadow));
    int last = std::min(count(), first_ + rows_);
    for (int i = first_; i < last; ++i) {
        Rect r{x + 2, y + 2 + (i - first_) * row_height_, row_width(), row_height_};
        bool selected = i == selection_;
        if (selected)
            rectfill(bmp, r.x, r.y, r.right() - 1, r.bottom() - 1, color(bmp, style.select));
        ClipScope clip(bmp, r);
        if (of_.draw)
            of_.draw(bmp, i, r, selected);
    }
    draw_children(bmp, x, y);
}

int ListBox::row_width() const { return width_ - bar_width - 4; }

void ListBox::rows_in_view(const std::function<void(int, const std::string &, const Rect &)> &fn) const
{
    Rect area = screen_rect();
    int last = std::min(count(), first_ + rows_);
    for (int i = first_; i < last; ++i) {
        Rect r{area.x + 2, area.y + 2 + (i - first_) * row_height_, row_width(), row_height_};
        fn(i, of_.text ? of_.text(i) : std::string(), r);
    }
}

Object *ListBox::hit(int x, int y)
{
    if (bar_->screen_rect().contains(x, y))
        return bar_;
    return this;
}

int ListBox::row_at(int screen_y) const
{
    // Worked: with a row height of 16, a press 37 pixels below the list's top gives (37 - 2) / 16
    // = 2, the third row in view. A row past the last item gives -1.
    int row = (screen_y - screen_rect().y - 2) / row_height_;
    if (row < 0 || row >= rows_)
        return -1;
    int index = first_ + row;
    return index < count() ? index : -1;
}

void ListBox::scroll_into_view(int index)
{
    // Moves the view only as far as needed: with 5 rows in view, first 0 and index 7, first
    // becomes 3. set_range then clamps it, and the list takes the clamped value back.
    if (index < first_)
        first_ = index;
    else if (index >= first_ + rows_)
        first_ = index - rows_ + 1;
    bar_->set_range(count(), rows_, first_);
    first_ = bar_->first();
}

void ListBox::select(int index)
{
    int n = count();
    // An empty list has no selection. Otherwise an out-of-range index sticks to the ends, so
    // select(12) in a 10-row list selects 9.
    index = n ? clamp(index, 0, n - 1) : -1;
    bool moved = index != selection_;
    selection_ = index;
    if (index >= 0)
        scroll_into_view(index);
    invalidate();
    if (moved && index >= 0 && of_.selected)
        of_.selected(index);
}

void ListBox::reload()
{
    int n = count();
    if (selection_ >= n)
        selection_ = n - 1;
    bar_->set_range(n, rows_, first_);
    first_ = bar_->first();
    invalidate();
}

// Callbacks come last: they may change the list or close its window.
bool ListBox::press(const PointerEvent &ev)
{
    int index = row_at(ev.y);
    if (index < 0)
        return false;
    select(index);
    if (ev.button == 2 && of_.context)
        of_.context(index, ev.x, ev.y);
    else if (ev.button == 1 && ev.clicks == 2 && of_.activated)
        of_.activated(index);
    return false;
}

bool ListBox::key(const KeyEvent &ev)
{
    // With no selection, Down selects row 0, and Up, via select(-2), clamps to row 0 as well.
    int at = selection_ < 0 ? -1 : selection_;
    switch (ev.scancode) {
    case KEY_UP:
        select(at - 1);
        return true;
    case KEY_DOWN:
        select(at + 1);
        return true;
    case KEY_PGUP:
        select(at - rows_);
        return true;
    case KEY_PGDN:
        select(at + rows_);
        return true;
    case KEY_HOME:
        select(0);
        return true;
    case KEY_END:
        select(count() - 1);
        return true;
    case KEY_ENTER:
    case KEY_ENTER_PAD:
        if (selection_ >= 0 && of_.activated)
            of_.activated(selection_);
        return true;
    default:
        return false;
    }
}

}  // namespace gui
