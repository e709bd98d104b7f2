/*
 * An edit box that edits a caller's char buffer in place, holding up to size characters plus a
 * terminator at buf_[size_]. Taking the focus starts the editing, saves the text for Esc and puts
 * the cursor at the end. key changes the text only while editing, and Enter or Esc end the editing
 * by clearing the window's focus. The C functions add a box to the container being built and look
 * up boxes by their buffer.
 */
#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/style.h"
#include "gui/widgets.h"
#include "gui/window.h"

namespace gui {

namespace {

// Text height, the padding above and below, and one pixel for each bevel edge.
int field_height() { return text_height(font) + 2 * style.edit_pad + 2; }

int width_of(const char *text, int chars)
{
    // text_length measures a whole string, so the first chars characters are copied out; chars
    // must not exceed the text's length.
    std::string part(text, static_cast<size_t>(chars));
    return text_length(font, part.c_str());
}

}  // namespace

// A width below 8 is raised to 8 and a negative size is raised to 0.
EditBox::EditBox(Pair p, int width, const char *label, int size, char *buffer)
    : Object(p), label_(parse_label(label)), width_(std::max(width, 8)), size_(std::max(size, 0)),
      buf_(buffer)
{
}

Size EditBox::measure()
{
    Size label = measure_label(label_, this);
    int gap = label.w ? style.label_gap : 0;
    return {label.w + gap + width_, std::max(label.h, field_height())};
}

Rect EditBox::field() const
{
    int lw = measure_label(label_, this).w;
    int x = lw ? lw + style.label_gap : 0;
    return {x, (rect.h - field_height()) / 2, width_, field_height()};
}

void EditBox::draw(BITMAP *bmp, int x, int y)
{
    // Outside editing the caller may have rewritten the buffer, so it is terminated again at its
    // capacity before it is measured.
    if (!editing_)
        buf_[size_] = '\0';
    Size label = measure_label(label_, this);
    draw_label(bmp, label_, x, y + (rect.h - label.h) / 2, color(bmp, style.text), this);
    Rect f = field();
    f.x += x;
    f.y += y;
    rectfill(bmp, f.x, f.y, f.right() - 1, f.bottom() - 1, color(bmp, style.field));
    bevel(bmp, f, false);
    int inner = f.w - 2 * style.edit_pad - 2;
    // The text may have shrunk since the last edit, so the cursor is clamped before the caret is
    // measured.
    cursor_ = std::min(cursor_, static_cast<int>(std::strlen(buf_)));
    int caret = width_of(buf_, cursor_);
    // Scrolls left just enough to keep the caret inside: with inner 100 and caret 130, scroll is
    // 31, and the caret lands at 99 in the inner area.
    int scroll = editing_ ? std::max(0, caret - inner + 1) : 0;
    int tx = f.x + 1 + style.edit_pad - scroll, ty = f.y + 1 + style.edit_pad;
    ClipScope clip(bmp, {f.x + 1, f.y + 1, f.w - 2, f.h - 2});
    textout_ex(bmp, font, buf_, tx, ty, color(bmp, style.text), -1);
    if (editing_)
        vline(bmp, tx + caret, ty - 1, ty + text_height(font), color(bmp, style.text));
}

void EditBox::focus_changed(bool focused)
{
    if (focused) {
        buf_[size_] = '\0';
        before_ = buf_;
        cursor_ = static_cast<int>(std::strlen(buf_));
    }
    editing_ = focused;
    invalidate();
}

bool EditBox::press(const PointerEvent &ev)
{
    // x counts from where the text starts. The cursor goes after each character whose end lies at
    // or left of x, so a click inside the first character gives 0.
    int x = ev.x - (screen_rect().x + field().x + 1 + style.edit_pad);
    int len = static_cast<int>(std::strlen(buf_));
    cursor_ = 0;
    while (cursor_ < len && width_of(buf_, cursor_ + 1) <= x)
        ++cursor_;
    invalidate();
    // Returning false takes no pointer capture.
    return false;
}

void EditBox::finish(bool restore)
{
    // restore copies back the text saved when the box took the focus.
    if (restore)
        std::strcpy(buf_, before_.c_str());
    if (Window *w = window())
        set_focus(w, nullptr);
}

void EditBox::insert(char c)
{
    int len = static_cast<int>(std::strlen(buf_));
    if (len >= size_)
        return;
    // Moves the tail, terminator included, one place right to open a gap at the cursor.
    std::memmove(buf_ + cursor_ + 1, buf_ + cursor_, static_cast<size_t>(len - cursor_ + 1));
    buf_[cursor_++] = c;
}

bool EditBox::key(const KeyEvent &ev)
{
    if (!editing_)
        return false;
    int len = static_cast<int>(std::strlen(buf_));
    switch (ev.scancode) {
    case KEY_ESC:
        finish(true);
        return true;
    case KEY_ENTER:
    case KEY_ENTER_PAD:
        finish(false);
        return true;
    case KEY_TAB:
        // Tab is left to the dispatcher, which moves the focus.
        return false;
    case KEY_LEFT:
        cursor_ = std::max(0, cursor_ - 1);
        break;
    case KEY_RIGHT:
        cursor_ = std::min(len, cursor_ + 1);
        break;
    case KEY_HOME:
        cursor_ = 0;
        break;
    case KEY_END:
        cursor_ = len;
        break;
    case KEY_BACKSPACE:
        if (cursor_ > 0) {
            std::memmove(buf_ + cursor_ - 1, buf_ + cursor_, static_cast<size_t>(len - cursor_ + 1));
            --cursor_;
        }
        break;
    case KEY_DEL:
        if (cursor_ < len)
            std::memmove(buf_ + cursor_, buf_ + cursor_ + 1, static_cast<size_t>(len - cursor_));
        break;
    default:
        // Printable ASCII only: Allegro's text output takes UTF-8, and one char is one byte here.
        if (ev.ascii < 32 || ev.ascii > 126)
            return false;
        insert(static_cast<char>(ev.ascii));
    }
    invalidate();
    return true;
}

void EditBox::hotkey()
{
    // The box's hot key starts editing by taking the focus.
    if (Window *w = window())
        set_focus(w, this);
}

}  // namespace gui

int AddEditBox(int x, int y, int width, const char *label, int format, int size, void *data)
{
    // Only FSTRING buffers are accepted; anything else yields -1 and adds nothing.
    if (format != FSTRING || !data || size < 0)
        return -1;
    return gui::add_object(
        std::make_unique<gui::EditBox>(gui::Pair{x, y}, width, label, size, static_cast<char *>(data)));
}

int IsEditBufferInUse(void *data)
{
    if (!data)
        return 0;
    return gui::find_object([data](const gui::Object &o) {
               auto *box = dynamic_cast<const gui::EditBox *>(&o);
               return box && box->buffer() == data;
           }) != nullptr;
}

namespace {

// Depth first in child order: a child container is searched fully before its next sibling.
const gui::EditBox *first_edit_box(const gui::Container &c)
{
    for (const auto &child : c.children()) {
        if (auto *box = dynamic_cast<const gui::EditBox *>(child.get()))
            return box;
        if (const gui::Container *inner = child->as_container())
            if (const gui::EditBox *box = first_edit_box(*inner))
                return box;
    }
    return nullptr;
}

}  // namespace

// current_window is the window of the last press. The result is null when there is no instance, no
// such window or no edit box in it.
void *CurrentWindowEditBuffer(void)
{
    gui::Instance *in = gui::instance();
    gui::Window *w = in ? in->window(in->current_window) : nullptr;
    const gui::EditBox *box = w ? first_edit_box(*w) : nullptr;
    return box ? const_cast<char *>(box->buffer()) : nullptr;
}
