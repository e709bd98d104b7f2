// The plain objects: tags, buttons and edit boxes.
#pragma once

#include <string>

#include "gui/markup.h"
#include "gui/object.h"

namespace gui {

using Callback = void (*)(void *data);

// A fixed label drawn in the style's text colour. Its text, with any hotkey marking, is parsed
// once into label_ when the tag is made.
class Tag : public Object {
public:
    Tag(Pair pos, const char *text);
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    bool hotkey_matches(const KeyEvent &ev) const override { return label_.matches(ev); }
    void hotkey() override;  // moves the focus to the next object that takes it
    std::string text() const override { return label_.source; }
    const char *kind() const override { return "tag"; }

private:
    Label label_;
};

// A push button that calls cb_ with data_. Its hotkey activates it directly, and pressed_ and
// inside_ carry the pointer's state across press, drag and release.
class Button : public Object {
public:
    Button(Pair pos, const char *text, Callback cb, void *data);
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    // Buttons are in the focus chain, and show_window gives the focus to the first one.
    bool focusable() const override { return true; }
    // Gaining or losing the focus invalidates the button so it is redrawn.
    void focus_changed(bool) override { invalidate(); }
    bool press(const PointerEvent &ev) override;
    void drag(const PointerEvent &ev) override;
    void release(const PointerEvent &ev) override;
    bool key(const KeyEvent &ev) override;
    bool hotkey_matches(const KeyEvent &ev) const override { return label_.matches(ev); }
    void hotkey() override { activate(); }
    std::string text() const override { return label_.source; }
    const char *kind() const override { return "button"; }

private:
    void activate();
    Label label_;
    Callback cb_;
    void *data_;
    bool pressed_ = false;  // held down by the pointer
    bool inside_ = false;   // the held pointer is over the button
};

// An edit box with a label and a field of width_. It works on the buffer passed in, through buf_,
// and before_ saves the text when editing begins so Esc can put it back.
class EditBox : public Object {
public:
    EditBox(Pair pos, int width, const char *label, int size, char *buffer);
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    bool focusable() const override { return true; }
    void focus_changed(bool focused) override;
    bool press(const PointerEvent &ev) override;
    bool key(const KeyEvent &ev) override;
    bool hotkey_matches(const KeyEvent &ev) const override { return label_.matches(ev); }
    void hotkey() override;
    std::string text() const override { return label_.source; }
    const char *kind() const override { return "editbox"; }

    // Returns the buffer as it stands; the trace writer lists it after the label.
    const char *buffer() const { return buf_; }

private:
    Rect field() const;  // the text field, relative to the object
    void finish(bool restore);
    void insert(char c);

    Label label_;
    int width_, size_;
    char *buf_;
    bool editing_ = false;
    std::string before_;  // the text when editing began, for Esc
    int cursor_ = 0;
};

}  // namespace gui
