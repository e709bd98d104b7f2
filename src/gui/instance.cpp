#include "instance.h"

#include <allegro.h>

#include "menu.h"
#include "window.h"

namespace gui {

namespace {
// Past this many separate areas, the areas to redraw are joined into one.
const size_t max_dirty = 16;
}  // namespace

Instance::Instance(unsigned gen) : generation(gen) {}

// Windows and menus go while the run is still the current one: their objects leave the id table.
Instance::~Instance() {
    menus.clear();
    building.reset();
    windows.clear();
    if (back) destroy_bitmap(back);
}

int Instance::add_object(Object *object) {
    int id = next_id_++;
    objects_[id] = object;
    return id;
}

void Instance::remove_object(int id) {
    objects_.erase(id);
    if (capture == id) capture = 0;
    if (tooltip.object == id) tooltip.object = 0;
}

Object *Instance::find(int id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

Window *Instance::window(int id) const {
    for (const auto &w : windows)
        if (w->id() == id) return w.get();
    return nullptr;
}

void Instance::invalidate(const Rect &r) {
    if (r.empty()) return;
    for (Rect &d : dirty) {
        if (intersected(d, r).w == r.w && intersected(d, r).h == r.h) return;
    }
    if (dirty.size() >= max_dirty) {
        Rect all = r;
        for (const Rect &d : dirty) all = united(all, d);
        dirty.assign(1, all);
        return;
    }
    dirty.push_back(r);
}

}  // namespace gui
