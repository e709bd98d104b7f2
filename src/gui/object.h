// The object model. Every visible thing is an Object: a tag, a button, an edit box, a menu entry, a tab
// label. A Container holds objects and lays them out by their position pairs; a Window is the
// outermost container, placed on the screen. Objects are owned by their container (windows by the
// Instance); each has an id, unique within one run of the toolkit, through which code that outlives a
// callback refers to it (a callback may close the window that holds the object being handled).
//
// Coordinates: an object's rect is relative to the client origin of its parent container; screen_rect()
// gives it on the screen. Drawing is always onto the back buffer, which has the screen's size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/events.h"
#include "gui/geometry.h"
#include "gui/images.h"

struct BITMAP;

namespace gui {

class Container;
class ScrollBar;
class Window;

// A position or size pair as the public calls take it.
struct Pair {
    int a = 0, b = 0;
    bool is_code() const;  // the second value is AUTOINDICATOR
};

class Object {
public:
    explicit Object(Pair pos);
    virtual ~Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    int id() const { return id_; }
    Container *parent() const { return parent_; }
    Window *window();
    virtual Container *as_container() { return nullptr; }
    virtual const Container *as_container() const { return nullptr; }

    Pair pos;   // where the layout places the object
    Rect rect;  // set by the layout
    std::string tooltip;

    Rect screen_rect() const;
    // The part of the object on the screen that its containers leave in view (empty when none).
    Rect visible_rect() const;
    // Marks the object's place on the screen for redrawing.
    void invalidate() const;

    // The size the object wants; a container lays out its children to know it.
    virtual Size measure() = 0;
    // Draws the object with its top-left corner at x, y of bmp.
    virtual void draw(BITMAP *bmp, int x, int y) = 0;
    // The innermost object at screen point x, y (this one for a plain object).
    virtual Object *hit(int x, int y)
    {
        (void)x, (void)y;
        return this;
    }

    virtual bool focusable() const { return false; }
    virtual void focus_changed(bool focused) { (void)focused; }
    // A press on the object; returning true captures the pointer until the release.
    virtual bool press(const PointerEvent &ev)
    {
        (void)ev;
        return false;
    }
    virtual void drag(const PointerEvent &ev) { (void)ev; }
    virtual void release(const PointerEvent &ev) { (void)ev; }
    // A key while the object has the focus; true when used.
    virtual bool key(const KeyEvent &ev)
    {
        (void)ev;
        return false;
    }
    // The hot key of the object's label, and what pressing it does.
    virtual bool hotkey_matches(const KeyEvent &ev) const
    {
        (void)ev;
        return false;
    }
    virtual void hotkey() {}
    // The label text the object was made with (for queries), "" when it has none.
    virtual std::string text() const { return {}; }
    // What kind of object it is, as the screen's trace names it (trace.h).
    virtual const char *kind() const { return "object"; }

private:
    friend class Container;
    unsigned generation_;  // the run that made the object
    int id_;
    Container *parent_ = nullptr;
};

// Space taken by a container's frame around its client area.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Room without a limit.
const int unlimited = 1 << 20;

// A container lays out its children and takes the room they need, within the room its own container
// gives it (a window: the screen). When the children need more, the tallest (widest) child container
// that can give up the difference is given less room, so that the part which does not fit is the
// deepest one; when none can, the container itself keeps to its room. A container kept to a height
// smaller than its contents scrolls them, with a scroll bar at its right, and takes the focus so that
// the keys scroll it too; contents wider than its room are cut at its right edge.
class Container : public Object {
public:
    Container(Pair pos, Pair size);
    ~Container() override;

    Container *as_container() override { return this; }
    const Container *as_container() const override { return this; }

    // Takes ownership; returns the object.
    Object *add(std::unique_ptr<Object> child);
    void clear();
    const std::vector<std::unique_ptr<Object>> &children() const { return children_; }

    Pair size;                        // ADAPTIVE or the client area's width and height
    int margin = 0;                   // inner margin of the client area
    ImageTable images;                // this container's image namespace
    Size room{unlimited, unlimited};  // the most it may take, frame included; set by its container

    virtual Insets insets() const { return {}; }
    Rect client_screen_rect() const;
    // The client area less the scroll bar: where the children are seen.
    Rect view_screen_rect() const;
    // How far the contents are scrolled up, in pixels.
    int scrolled() const { return scroll_; }
    bool scrolls() const { return bar_ != nullptr; }
    // Scrolls so that the part of the contents from top to bottom (measured from their top) is in view.
    void scroll_to_show(int top, int bottom);

    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    Object *hit(int x, int y) override;
    bool focusable() const override { return scrolls(); }
    void focus_changed(bool) override { invalidate(); }
    bool key(const KeyEvent &ev) override;

protected:
    // Places the children; returns the extent of the client area they need.
    virtual Size layout_children();
    void draw_children(BITMAP *bmp, int x, int y);
    // Whether a container may give this one less room than it needs (not lists and menus, which
    // keep their own sizes).
    virtual bool can_scroll() const { return true; }
    // The room for the client area.
    Size client_room() const;

private:
    friend class Object;
    int offset_of(const Object *child) const;
    Size place_children();
    void set_scroll(int scroll);

    std::vector<std::unique_ptr<Object>> children_;
    std::unique_ptr<ScrollBar> bar_;  // while the contents are taller than the room
    Size content_;                    // what the children need
    int scroll_ = 0;
};

// A container of StartContainer, framed (W_FRAME) or not, with an optional title on its top edge.
class Frame : public Container {
public:
    Frame(Pair pos, Pair size, const char *title, bool framed);
    Insets insets() const override;
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;

private:
    std::string title_;
    bool framed_;
};

}  // namespace gui
