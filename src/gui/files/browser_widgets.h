// Small objects of the file browser's windows: the line showing where the browser is, keys that act
// for the whole window, and an edit box that reports each key it takes.
#pragma once

#include <functional>
#include <string>

#include "gui/object.h"
#include "gui/widgets.h"

namespace gui::files {

// One line of plain text (no markup) in a fixed width, cut at the left when longer, so that the end
// of a long path stays in sight.
class TextLine : public Object {
public:
    TextLine(Pair pos, int width);
    void set(const std::string &text);
    const std::string &get() const { return text_; }
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    std::string text() const override { return text_; }
    const char *kind() const override { return "text"; }

private:
    int width_;
    std::string text_;
};

// Takes no room and shows nothing: a key the focused object leaves unused reaches it as a hot key,
// and it calls act.
class KeyAction : public Object {
public:
    KeyAction(int scancode, std::function<void()> act);
    Size measure() override { return {}; }
    void draw(BITMAP *, int, int) override {}
    bool hotkey_matches(const KeyEvent &ev) const override { return ev.scancode == scancode_; }
    void hotkey() override { act_(); }

private:
    int scancode_;
    std::function<void()> act_;
};

// An edit box that calls changed after each key it takes, and entered when Enter ends the editing.
// Esc is left to the window (where it cancels the file selector).
class WatchedEditBox : public EditBox {
public:
    WatchedEditBox(Pair pos, int width, const char *label, int size, char *buffer,
                   std::function<void()> changed, std::function<void()> entered);
    bool key(const KeyEvent &ev) override;

private:
    std::function<void()> changed_, entered_;
};

}  // namespace gui::files
