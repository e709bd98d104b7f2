// Scripted input for the toolkit and the programs built on it: looking up what the screen shows, and
// steps that click, choose and drag. A step finds what it acts on when it plays, not when it is added,
// so a script written several steps ahead finds each thing where the steps before it left it (a
// drop-down's entry once the bar item has opened it, a folder's rows once it has been opened).
#pragma once

#include "gui/object.h"

#include <string>

// A place on the screen.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

// The first object of type T in the tree from object, itself included; null when there is none.
template <class T>
T *first_in(gui::Object *object)
{
    if (auto *found = dynamic_cast<T *>(object))
        return found;
    if (gui::Container *container = object->as_container())
        for (const auto &child : container->children())
            if (T *found = first_in<T>(child.get()))
                return found;
    return nullptr;
}

// Told what a lookup or a step did not find. By default it prints that and aborts; the test fixtures
// make it fail the running test instead.
using MissHandler = void (*)(const std::string &what);
void on_miss(MissHandler handler);

// Lookups, made at once.
// The screen rectangle of an object; a miss for an unknown id.
Box box_of(int id);
// The rectangle of the object made from text (see CguiFindObject); a miss when there is none.
Box box_of(const char *text);
// Whether something made from text is on the screen.
bool shows(const char *text);
// The place of row index of the list in the window on top; a miss unless the row is in view.
Box row_box(int index);

// Steps.
// Clicks the object made from text.
void click_on(const char *text);
// Opens the menu bar item and then chooses the entry in its drop-down.
void choose(const char *bar_item, const char *entry);
// Clicks, double-clicks or right-clicks the row of the list in the window on top, by index or by the
// text it shows.
void click_row(int index);
void click_row(const char *text);
void double_click_row(int index);
void right_click_row(int index);
// Clicks the close box of the window on top.
void close_top_window();
// Drags the window on top by its title bar by dx, dy, as the user does.
void drag_top_window(int dx, int dy);

// Runs the event loop until the script has run out.
void play();
