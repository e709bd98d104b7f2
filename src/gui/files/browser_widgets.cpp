/*
 * Implements the browser's small objects: a text line shifted left when too long, a hidden hot-key
 * object, and an edit box that reports each key it takes.
 */
#include "gui/files/browser_widgets.h"

#include <allegro.h>

#include "gui/draw.h"
#include "gui/style.h"

namespace gui::files {

TextLine::TextLine(Pair p, int width) : Object(p), width_(width) {}

void TextLine::set(const std::string &text)
{
    text_ = text;
    invalidate();
}

Size TextLine::measure() { return {width_, text_height(font) + style.text_leading}; }

void TextLine::draw(BITMAP *bmp, int x, int y)
{
    ClipScope clip(bmp, {x, y, rect.w, rect.h});
    // Shifting by the overflow puts the end of the text at the right edge: text 150 wide in 100 is
    // drawn from x - 50.
    int overflow = text_length(font, text_.c_str()) - rect.w;
    textout_ex(bmp, font, text_.c_str(), overflow > 0 ? x - overflow : x, y, color(bmp, style.text), -1);
}

KeyAction::KeyAction(int scancode, std::function<void()> act)
    : Object(Pair{0, 0}), scancode_(scancode), act_(std::move(act))
{
}

WatchedEditBox::WatchedEditBox(Pair p, int width, const char *label, int size, char *buffer,
                               std::function<void()> changed, std::function<void()> entered)
    : EditBox(p, width, label, size, buffer), changed_(std::move(changed)), entered_(std::move(entered))
{
}

// The callbacks come last: they may rebuild or close the window holding the box.
bool WatchedEditBox::key(const KeyEvent &ev)
{
    // Esc, and any key the plain edit box declines, return false so the window can act on them.
    if (ev.scancode == KEY_ESC || !EditBox::key(ev))
        return false;
    // Enter has already ended the editing when entered runs.
    if (ev.scancode == KEY_ENTER || ev.scancode == KEY_ENTER_PAD) {
        if (entered_)
            entered_();
    } else if (changed_) {
        changed_();
    }
    return true;
}

}  // namespace gui::files
