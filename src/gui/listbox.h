// A list of rows drawn by its owner, with a scroll bar: the base of the file browser's lists. Only the
// rows in view are drawn, so a list of ten thousand entries costs what the visible rows cost.
//
// Mouse: a click selects a row, a double click (or Enter) activates it, a right click selects it and
// asks for its context menu. Keys while the list has the focus: Up, Down, Page Up, Page Down, Home, End.
#pragma once

#include <functional>
#include <string>

#include "gui/object.h"

namespace gui {

struct ListRows {
    std::function<int()> count;
    // Draws row index into r of bmp (clipped to r); selected rows are drawn on the select colour.
    std::function<void(BITMAP *bmp, int index, const Rect &r, bool selected)> draw;
    std::function<void(int index)> selected;               // the selection moved onto index
    std::function<void(int index)> activated;              // double click or Enter
    std::function<void(int index, int x, int y)> context;  // right click at screen point x, y
    std::function<std::string(int index)> text;  // the row's text as shown, for queries (may be empty)
};

// A vertical scroll bar over a range of total items of which visible are in view from first.
class ScrollBar : public Object {
public:
    static constexpr int width = 14;

    ScrollBar(Pair pos, int height, std::function<void(int first)> scrolled);

    void set_range(int total, int visible, int first);
    int first() const { return first_; }

    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    bool press(const PointerEvent &ev) override;
    void drag(const PointerEvent &ev) override;
    void release(const PointerEvent &) override { grab_ = -1; }

private:
    Rect thumb() const;  // relative to the bar
    void scroll_to(int first);

    int height_;
    int total_ = 0, visible_ = 0, first_ = 0;
    int grab_ = -1;  // pointer offset into the thumb while dragging it, -1 otherwise
    std::function<void(int)> scrolled_;
};

class ListBox : public Container {
public:
    // width and rows in view; each row is row_height pixels high.
    ListBox(Pair pos, int width, int rows, int row_height, ListRows rows_of);

    int selection() const { return selection_; }
    // Selects index (clamped to the rows) and scrolls it into view; tells the owner when it moved.
    void select(int index);
    // The rows changed (count or contents): keeps the selection within them and redraws.
    void reload();
    // The width of a row, inside the list's edge and beside its scroll bar.
    int row_width() const;
    // Calls fn with each row in view, its text and its place on the screen.
    void rows_in_view(const std::function<void(int index, const std::string &text, const Rect &r)> &fn) const;

    bool focusable() const override { return true; }
    void focus_changed(bool) override { invalidate(); }
    const char *kind() const override { return "list"; }
    void draw(BITMAP *bmp, int x, int y) override;
    Object *hit(int x, int y) override;
    bool press(const PointerEvent &ev) override;
    bool key(const KeyEvent &ev) override;

protected:
    Size layout_children() override;
    bool can_scroll() const override { return false; }

private:
    int count() const;
    int row_at(int screen_y) const;
    void scroll_into_view(int index);

    int width_, rows_, row_height_;
    ListRows of_;
    ScrollBar *bar_;
    int first_ = 0;  // the first row in view
    int selection_ = -1;
};

}  // namespace gui
