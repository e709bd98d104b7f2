// Windows: the title bar, the modal order, raising, focus and closing.
#pragma once

#include <functional>
#include <string>

#include "gui/object.h"
#include "gui/widgets.h"

namespace gui {

class Window : public Container {
public:
    Window(Pair size, const char *title, int attributes);

    bool modal() const;    // without W_FLOATING
    bool movable() const;  // without W_NOMOVE

    std::string title;
    bool placed = false;      // SetWindowPosition was called
    unsigned open_order = 0;  // order of display, for the modal rule
    int focus = 0;            // id of the object with the keyboard focus, 0 for none
    // When set, the title bar has a close box that calls this.
    std::function<void()> on_close;

    Insets insets() const override;
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    std::string text() const override { return title; }

    Rect title_bar() const;  // on the screen
    Rect close_box() const;  // on the screen; empty without on_close

    // Lays the window out again where it stands, redrawing what changed; it is kept no larger than
    // the screen.
    void relayout();

private:
    int attr_;
};

// Objects of w that take the focus, in the order Tab visits them.
std::vector<Object *> focus_chain(Window *w);
void set_focus(Window *w, Object *object);
Object *focused(Window *w);

// A window takes no input while a modal window displayed after it is open.
bool blocked(const Window *w);
// The topmost window at screen point x, y, or null.
Window *window_at(int x, int y);
// The window that takes the keyboard, or null.
Window *key_window();
void raise(Window *w);
// Moves the window as far as needed to lie wholly on the screen.
void keep_on_screen(Window &w);
void activate(Window *w);
// Shows a window that has been built: lays it out, places it, puts it on top.
void show_window(std::unique_ptr<Window> w);
void close_window(int id);

}  // namespace gui
