/*
 * Implements tab windows. The first child is the page container and the tab labels follow it, so
 * tab i is child i+1. Pages are not kept: showing a tab clears the page and runs that tab's
 * builder into it. layout_children first builds every tab once to find the largest page, caching
 * the result until a tab is added. It then builds the chosen tab, lines the labels up from left to
 * right and sizes the page. The optional selected pointer says which tab to show and gets the
 * shown index written back.
 */
#include "gui/tabs.h"

#include <allegro.h>

#include <algorithm>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/style.h"
#include "gui/window.h"

namespace gui {

TabLabel::TabLabel(TabWindow *tabs, int index, const char *text, TabBuilder builder, void *data)
    : Object({0, 0}), tabs_(tabs), index_(index), label_(parse_label(text)), builder_(builder), data_(data)
{
}

Size TabLabel::measure()
{
    Size s = measure_label(label_, this);
    // The extra 2 pixels give room for the 2-pixel drop of tabs that are not shown.
    return {s.w + 2 * style.tab_pad_x, s.h + 2 * style.tab_pad_y + 2};
}

void TabLabel::draw(BITMAP *bmp, int x, int y)
{
    bool shown = tabs_->shown() == index_;
    int top = shown ? y : y + 2;
    int bottom = y + rect.h - 1;
    int lit = color(bmp, style.light), dim = color(bmp, style.shadow);
    rectfill(bmp, x, top, x + rect.w - 1, bottom, color(bmp, style.face));
    hline(bmp, x + 1, top, x + rect.w - 2, lit);
    vline(bmp, x, top + 1, bottom, lit);
    vline(bmp, x + rect.w - 1, top + 1, bottom, dim);
    // The shown tab has no bottom line, so it opens onto the page.
    if (!shown)
        hline(bmp, x, bottom, x + rect.w - 1, lit);
    draw_label(bmp, label_, x + style.tab_pad_x, top + style.tab_pad_y, color(bmp, style.text), this);
}

bool TabLabel::press(const PointerEvent &)
{
    tabs_->select(index_);
    // Selects on the press and returns false, so the pointer is not captured.
    return false;
}

void TabLabel::hotkey() { tabs_->select(index_); }

void TabLabel::build()
{
    // Makes the page the build target, so the builder's Add calls fill it; the builder receives
    // the label's id.
    TargetScope scope(tabs_->page());
    if (builder_)
        builder_(data_, id());
}

TabWindow::TabWindow(Pair p, Pair s, int *selected) : Container(p, s), selected_(selected)
{
    auto page = std::make_unique<Container>(Pair{0, 0}, Pair{0, AUTOINDICATOR});
    page->margin = style.margin;
    page_ = page.get();
    add(std::move(page));
}

int TabWindow::add_tab(const char *text, TabBuilder builder, void *data)
{
    measured_ = false;
    return add(std::make_unique<TabLabel>(this, count_++, text, builder, data))->id();
}

TabLabel *TabWindow::tab(int index) const
{
    // Adds 1 because children()[0] is the page.
    return static_cast<TabLabel *>(children()[static_cast<size_t>(index) + 1].get());
}

int TabWindow::label_height() const
{
    int h = 0;
    for (int i = 0; i < count_; ++i)
        h = std::max(h, tab(i)->measure().h);
    return h;
}

void TabWindow::build(int index)
{
    page_->clear();
    tab(index)->build();
    shown_ = index;
}

void TabWindow::select(int index)
{
    // Writes the index before the relayout, so layout_children reads the tab that is already built
    // and does not build it again.
    if (selected_)
        *selected_ = index;
    build(index);
    if (Window *w = window())
        w->relayout();
}

// Every tab is built once to find the largest page, then the selected one is built to be shown. The
// page takes the room below the labels; the largest page counts only as far as that goes.
Size TabWindow::layout_children()
{
    if (count_ == 0)
        return {};
    int lh = label_height();
    Size most = client_room();
    // The page gets the client room less the label row.
    page_->room = {most.w, std::max(0, most.h - lh)};
    if (!measured_) {
        largest_ = {};
        for (int i = 0; i < count_; ++i) {
            build(i);
            Size s = page_->measure();
            largest_ = {std::max(largest_.w, s.w), std::max(largest_.h, s.h)};
        }
        page_->clear();
        shown_ = -1;
        measured_ = true;
    }
    int wanted = selected_ ? *selected_ : 0;
    // An out-of-range index falls to the last tab; with 3 tabs, 5 or -1 becomes 2.
    if (wanted < 0 || wanted >= count_)
        wanted = count_ - 1;
    if (wanted != shown_)
        build(wanted);
    if (selected_)
        *selected_ = shown_;

    int x = 0;
    for (int i = 0; i < count_; ++i) {
        TabLabel *t = tab(i);
        t->rect = {x, 0, t->measure().w, lh};
        x += t->rect.w;
    }
    Size s = page_->measure();
    // An adaptive page takes the widest of the largest page, the current page and the label row; a
    // fixed page takes the given size less the labels.
    Size page = size.is_code() ? Size{std::max({largest_.w, s.w, x}), std::max(largest_.h, s.h)}
                               : Size{size.a, std::max(0, size.b - lh)};
    // The page is capped by its room, but never below what the shown page measured.
    page = {std::min(page.w, std::max(s.w, page_->room.w)), std::min(page.h, std::max(s.h, page_->room.h))};
    page_->rect = {0, lh, page.w, page.h};
    return {page.w, lh + page.h};
}

void TabWindow::draw(BITMAP *bmp, int x, int y)
{
    Rect p = page_->rect;
    // Frames the page area before the children draw.
    bevel(bmp, {x + p.x, y + p.y, p.w, p.h}, true);
    draw_children(bmp, x, y);
}

}  // namespace gui

using namespace gui;

int CreateTabWindow(int x, int y, int width, int height, int *selected)
{
    return add_object(std::make_unique<TabWindow>(Pair{x, y}, Pair{width, height}, selected));
}

int AddTab(int tabwindow, void (*builder)(void *data, int id), void *data, const char *label)
{
    Instance *in = instance();
    auto *tabs = in ? dynamic_cast<TabWindow *>(in->find(tabwindow)) : nullptr;
    // Returns -1 when there is no run or the id is not a tab window.
    return tabs ? tabs->add_tab(label, builder, data) : -1;
}
