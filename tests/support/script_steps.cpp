/*
 * Turns each step into a script call that finds its target on the current screen through a Find
 * and then plays mouse input at the centre of the found Box through an Act. The lookups run at
 * once through the same finders. Every failure goes to the shared miss handler, which on_miss may
 * replace. The finders read the window on top when they play, so a step sees whatever the steps
 * before it left on the screen.
 */
#include "support/script_steps.h"

#include "gui/cgui.h"
#include "gui/cgui_input.h"
#include "gui/instance.h"
#include "gui/listbox.h"
#include "gui/window.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void print_and_abort(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    // abort does not flush stdio buffers, so stdout is flushed first to keep what the run printed
    // before the miss.
    std::fflush(stdout);
    std::abort();
}

// Read when a miss happens, not when a step is queued, so a handler set by on_miss also covers
// steps already in the script.
MissHandler miss = print_and_abort;

gui::Window *window_on_top()
{
    gui::Instance *in = gui::instance();
    // The last window in the instance's list counts as the one on top; null when there is no
    // instance or no window.
    return in && !in->windows.empty() ? in->windows.back().get() : nullptr;
}

Box box_from(const gui::Rect &r) { return {r.x, r.y, r.w, r.h}; }

// The place of the object made from text, or a miss.
bool find_object(const std::string &text, Box *place)
{
    const int id = CguiFindObject(text.c_str());
    // An id of 0 means nothing matched, and a CguiObjectRect result other than 1 counts as a miss
    // too.
    if (!id || CguiObjectRect(id, &place->x, &place->y, &place->w, &place->h) != 1) {
        miss("nothing on the screen is made from \"" + text + "\"");
        return false;
    }
    return true;
}

// The place of the first row in view of the list in the window on top for which is_it holds, or a
// miss, told as what.
bool find_row(const std::function<bool(int index, const std::string &text)> &is_it, const std::string &what,
              Box *place)
{
    gui::Window *window = window_on_top();
    const gui::ListBox *list = window ? first_in<gui::ListBox>(window) : nullptr;
    bool found = false;
    if (list)
        list->rows_in_view([&](int index, const std::string &text, const gui::Rect &r) {
            // found keeps the first match in view, so later rows that also match do not overwrite
            // place.
            if (!found && is_it(index, text)) {
                *place = box_from(r);
                found = true;
            }
        });
    if (!found)
        miss(list ? "no " + what + " in view" : "no list in the window on top");
    return found;
}

bool find_row(int index, Box *place)
{
    // For example, index 3 matches only the row at 3, and a miss reads "no row 3 in view".
    return find_row([index](int at, const std::string &) { return at == index; },
                    "row " + std::to_string(index), place);
}

using Find = std::function<bool(Box *place)>;
using Act = void (*)(const Box &place);

// A step that, when it plays, finds its place and plays the input of act there.
void at_place(Find find, Act act)
{
    // The place is looked up only when the step plays, and act is skipped after a miss, so a miss
    // handler that returns lets the script go on.
    CguiScriptCall([find = std::move(find), act] {
        Box place;
        if (find(&place))
            act(place);
    });
}

Find object_made_from(const char *text)
{
    // The text is copied so the queued step does not depend on the caller's buffer.
    return [text = std::string(text)](Box *place) { return find_object(text, place); };
}

Find row_at(int index)
{
    return [index](Box *place) { return find_row(index, place); };
}

Find row_showing(const char *text)
{
    return [text = std::string(text)](Box *place) {
        // Compares only the shown text, not the index, so the first row in view with exactly that
        // text wins.
        return find_row([&text](int, const std::string &shown) { return shown == text; },
                        "row \"" + text + "\"", place);
    };
}

Find close_box_on_top()
{
    return [](Box *place) {
        gui::Window *window = window_on_top();
        const gui::Rect box = window ? window->close_box() : gui::Rect{};
        // With no window the default Rect is tested the same way, so both cases end in the same
        // miss.
        if (box.empty()) {
            miss("the window on top has no close box");
            return false;
        }
        *place = box_from(box);
        return true;
    };
}

// Clicks at the centre; a Box at 10,20 that is 30 wide and 11 high gives 25,25.
void click(const Box &place) { CguiScriptClick(place.cx(), place.cy()); }

void double_click(const Box &place) { CguiScriptDoubleClick(place.cx(), place.cy()); }

void right_click(const Box &place)
{
    // Built from a move to the centre, then a press and a release of button 2 there.
    CguiScriptMove(place.cx(), place.cy());
    CguiScriptPress(2);
    CguiScriptRelease(2);
}

}  // namespace

void on_miss(MissHandler handler) { miss = handler; }

Box box_of(int id)
{
    Box b;
    // After a miss the default zero Box is still returned, so a handler that returns gets zeros.
    if (CguiObjectRect(id, &b.x, &b.y, &b.w, &b.h) != 1)
        miss("no object " + std::to_string(id));
    return b;
}

Box box_of(const char *text)
{
    Box b;
    find_object(text, &b);
    return b;
}

// Unlike box_of, it reports no miss; an id of 0 just gives false.
bool shows(const char *text) { return CguiFindObject(text) != 0; }

Box row_box(int index)
{
    Box r;
    find_row(index, &r);
    return r;
}

void click_on(const char *text) { at_place(object_made_from(text), click); }

void choose(const char *bar_item, const char *entry)
{
    // These are two separate steps, so the entry is looked up only after the click on the bar item
    // has played.
    click_on(bar_item);
    click_on(entry);
}

void click_row(int index) { at_place(row_at(index), click); }

void click_row(const char *text) { at_place(row_showing(text), click); }

void double_click_row(int index) { at_place(row_at(index), double_click); }

void right_click_row(int index) { at_place(row_at(index), right_click); }

void close_top_window() { at_place(close_box_on_top(), click); }

void drag_top_window(int dx, int dy)
{
    // The whole drag is one step, so the title bar is read where the window is when the step
    // plays.
    CguiScriptCall([dx, dy] {
        gui::Window *window = window_on_top();
        if (!window)
            return miss("no window on the screen to drag");
        const gui::Rect title = window->title_bar();
        // It grabs 10 pixels in from the title's left edge, at its middle height. With the title
        // at 50,0 and 20 high, and a drag of 100,40, the pointer goes 60,10 then 110,30 then
        // 160,50.
        const int x = title.x + 10, y = title.y + title.h / 2;
        CguiScriptMove(x, y);
        CguiScriptPress(1);
        CguiScriptMove(x + dx / 2, y + dy / 2);
        CguiScriptMove(x + dx, y + dy);
        CguiScriptRelease(1);
    });
}

// Plays the queued steps by handing control to ProcessEvents.
void play() { ProcessEvents(); }
