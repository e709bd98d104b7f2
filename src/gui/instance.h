// The state of one run of the toolkit, from InitCgui to DeInitCgui. Everything a run makes (windows,
// menus, images, object ids) lives here and goes with it, so that each restart starts clean.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/geometry.h"
#include "gui/images.h"

struct BITMAP;

namespace gui {

class Object;
class Container;
class Window;
class Menu;

struct Drag {
    int window = 0;      // id of the window being dragged by its title bar, 0 for none
    int dx = 0, dy = 0;  // pointer position relative to the window
};

struct LastClick {
    bool valid = false;
    unsigned time = 0;
    int x = 0, y = 0, button = 0;
};

struct Tooltip {
    int object = 0;      // object under the pointer
    unsigned since = 0;  // time the pointer came to rest there
    bool shown = false;
    Rect rect;  // on the screen, while shown
    std::string text;
};

class Instance {
public:
    explicit Instance(unsigned generation);
    ~Instance();
    Instance(const Instance &) = delete;
    Instance &operator=(const Instance &) = delete;

    const unsigned generation;  // tells runs apart; a loop belongs to the run it started in

    int add_object(Object *object);  // returns the new id
    void remove_object(int id);
    Object *find(int id) const;

    // Windows on the screen, bottom to top.
    std::vector<std::unique_ptr<Window>> windows;
    Window *window(int id) const;
    // The window between MkDialogue and DisplayWin.
    std::unique_ptr<Window> building;
    // Containers that receive new objects, innermost last.
    std::vector<Container *> targets;
    Container *target() const { return targets.empty() ? nullptr : targets.back(); }

    // Open drop-down menus, outermost first.
    std::vector<std::unique_ptr<Menu>> menus;

    ImageTable images;  // the global image namespace

    int current_window = 0;   // window of the object pressed last (CloseWin closes it)
    int active_window = 0;    // window taking the keyboard
    int capture = 0;          // object receiving the pointer until the button is released
    unsigned open_count = 0;  // windows displayed so far, for the modal order
    Drag drag;
    LastClick last_click;
    Tooltip tooltip;

    BITMAP *back = nullptr;   // back buffer, the screen's size and depth
    std::vector<Rect> dirty;  // screen areas to draw again
    void invalidate(const Rect &r);

private:
    int next_id_ = 1;
    std::unordered_map<int, Object *> objects_;
};

// The first object for which pred holds, searching the open menus from the innermost, the windows
// from the top, then the window being built; each tree depth first. Null when there is none.
Object *find_object(const std::function<bool(const Object &)> &pred);

// The running toolkit, or null.
Instance *instance();
// True while the run that had the given generation is still the running one.
bool alive(unsigned generation);

}  // namespace gui
