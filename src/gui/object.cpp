#include "object.h"

#include <allegro.h>

#include <algorithm>

#include "cgui.h"
#include "draw.h"
#include "instance.h"
#include "style.h"
#include "window.h"

namespace gui {

bool Pair::is_code() const { return b == AUTOINDICATOR; }

Object::Object(Pair p) : pos(p) {
    Instance *in = instance();
    generation_ = in ? in->generation : 0;
    id_ = in ? in->add_object(this) : 0;
}

// An object can outlive its run (a window set aside by a requester that the shut-down unwound).
Object::~Object() {
    if (alive(generation_)) instance()->remove_object(id_);
}

Window *Object::window() {
    Object *o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Window *>(o);
}

Rect Object::screen_rect() const {
    if (!parent_) return rect;
    Rect client = parent_->client_screen_rect();
    return {client.x + rect.x, client.y + rect.y, rect.w, rect.h};
}

void Object::invalidate() const {
    if (alive(generation_)) instance()->invalidate(screen_rect());
}

Container::Container(Pair p, Pair s) : Object(p), size(s) {}

// Children go first, while the container's id is still known to them as their parent's.
Container::~Container() { clear(); }

Object *Container::add(std::unique_ptr<Object> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

void Container::clear() {
    invalidate();
    children_.clear();
}

Rect Container::client_screen_rect() const {
    Rect r = screen_rect();
    Insets in = insets();
    return {r.x + in.left, r.y + in.top, r.w - in.left - in.right, r.h - in.top - in.bottom};
}

Size Container::measure() {
    Size need = layout_children();
    Size client = size.is_code() ? need : Size{size.a, size.b};
    Insets in = insets();
    return {client.w + in.left + in.right, client.h + in.top + in.bottom};
}

void Container::draw(BITMAP *bmp, int x, int y) { draw_children(bmp, x, y); }

void Container::draw_children(BITMAP *bmp, int x, int y) {
    Insets in = insets();
    int cx = x + in.left, cy = y + in.top;
    ClipScope clip(bmp, {cx, cy, rect.w - in.left - in.right, rect.h - in.top - in.bottom});
    for (const auto &child : children_) child->draw(bmp, cx + child->rect.x, cy + child->rect.y);
}

Object *Container::hit(int x, int y) {
    if (!client_screen_rect().contains(x, y)) return this;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->screen_rect().contains(x, y)) return (*it)->hit(x, y);
    return this;
}

Frame::Frame(Pair p, Pair s, const char *title, bool framed)
    : Container(p, s), title_(title ? title : ""), framed_(framed) {
    margin = framed ? style.margin : 0;
}

Insets Frame::insets() const {
    if (!framed_) return {};
    int top = title_.empty() ? 2 : text_height(font) + 2;
    return {2, top, 2, 2};
}

// A framed container is at least as wide as its title needs.
Size Frame::measure() {
    Size s = Container::measure();
    if (framed_ && !title_.empty())
        s.w = std::max(s.w, text_length(font, title_.c_str()) + 2 * style.margin + 8);
    return s;
}

void Frame::draw(BITMAP *bmp, int x, int y) {
    if (framed_) {
        int th = title_.empty() ? 0 : text_height(font) / 2;
        etched(bmp, {x, y + th, rect.w, rect.h - th});
        if (!title_.empty()) {
            int tx = x + style.margin + 2, tw = text_length(font, title_.c_str());
            face(bmp, {tx - 2, y, tw + 4, text_height(font)});
            textout_ex(bmp, font, title_.c_str(), tx, y, color(bmp, style.text), -1);
        }
    }
    draw_children(bmp, x, y);
}

}  // namespace gui
