// Menu bars, their drop-downs and pop-up menus. A drop-down exists only while it is open: its builder
// fills a fresh one at every opening. Open drop-downs stand above every window and take all input.
#pragma once

#include "gui/markup.h"
#include "gui/object.h"
#include "gui/widgets.h"

namespace gui {

class MenuBar : public Container {
public:
    MenuBar();

protected:
    Size layout_children() override;
    bool can_scroll() const override { return false; }
};

class MenuBarItem : public Object {
public:
    MenuBarItem(const char *text, Callback builder, void *data);
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    bool press(const PointerEvent &ev) override;
    bool hotkey_matches(const KeyEvent &ev) const override { return label_.matches(ev); }
    void hotkey() override { open(); }
    std::string text() const override { return label_.source; }
    const char *kind() const override { return "menubar"; }

    void open();

private:
    Label label_;
    Callback builder_;
    void *data_;
};

// A drop-down: a column of entries and separators, placed on the screen.
class Menu : public Container {
public:
    Menu(int owner, int window);
    void draw(BITMAP *bmp, int x, int y) override;

    const int owner;    // id of the bar item or entry that opened it, 0 for a pop-up
    const int window;   // the window it belongs to (current window for its callbacks)
    int selected = -1;  // index of the highlighted entry

    void select_next(int step);

protected:
    Size layout_children() override;
    bool can_scroll() const override { return false; }
};

class MenuItem : public Object {
public:
    MenuItem(bool sub, const char *text, const char *shortcut, Callback cb, void *data);
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    bool hotkey_matches(const KeyEvent &ev) const override { return label_.matches(ev); }
    std::string text() const override { return label_.source; }
    const char *kind() const override { return "menuitem"; }

    bool sub() const { return sub_; }
    Size label_size() const;
    Size shortcut_size() const;
    void choose();

private:
    Label label_;
    std::string shortcut_;
    bool sub_;
    Callback cb_;
    void *data_;
};

class Groove : public Object {
public:
    Groove();
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
};

// Opens a pop-up menu at screen point x, y, filled by builder(data); closes the menus open before.
void open_popup(int x, int y, Callback builder, void *data);
void close_menus(size_t from = 0);
Menu *top_menu();

// Input while a menu is open; each returns true when the menu took the event.
bool menu_press(const PointerEvent &ev);
void menu_move(int x, int y);
void menu_release(const PointerEvent &ev);
void menu_key(const KeyEvent &ev);

}  // namespace gui
