#include "gui/instance.h"

#include <allegro.h>

#include "gui/menu.h"
#include "gui/window.h"

namespace gui {

namespace {
// Past this many separate areas, the areas to redraw are joined into one.
const size_t max_dirty = 16;
}  // namespace

Instance::Instance(unsigned gen) : generation(gen) {}

// Windows and menus go while the run is still the current one: their objects leave the id table.
Instance::~Instance()
{
    menus.clear();
    building.reset();
    windows.clear();
    if (back)
        destroy_bitmap(back);
}

int Instance::add_object(Object *object)
{
    int id = next_id_++;
    objects_[id] = object;
    return id;
}

void Instance::remove_object(int id)
{
    objects_.erase(id);
    if (capture == id)
        capture = 0;
    if (tooltip.object == id)
        tooltip.object = 0;
}

Object *Instance::find(int id) const
{
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

Window *Instance::window(int id) const
{
    for (const auto &w : windows)
        if (w->id() == id)
            return w.get();
    return nullptr;
}

// Overlapping areas are joined, so that nothing is drawn twice in one redraw.
void Instance::invalidate(const Rect &r)
{
    if (r.empty())
        return;
    Rect area = r;
    for (size_t i = 0; i < dirty.size();) {
        if (dirty[i].intersects(area)) {
            area = united(area, dirty[i]);
            dirty.erase(dirty.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (dirty.size() >= max_dirty) {
        for (const Rect &d : dirty)
            area = united(area, d);
        dirty.clear();
    }
    dirty.push_back(area);
}

namespace {

Object *find_in(Object *o, const std::function<bool(const Object &)> &pred)
{
    if (pred(*o))
        return o;
    if (Container *c = o->as_container())
        for (const auto &child : c->children())
            if (Object *found = find_in(child.get(), pred))
                return found;
    return nullptr;
}

}  // namespace

Object *find_object(const std::function<bool(const Object &)> &pred)
{
    Instance *in = instance();
    if (!in)
        return nullptr;
    for (auto it = in->menus.rbegin(); it != in->menus.rend(); ++it)
        if (Object *o = find_in(it->get(), pred))
            return o;
    for (auto it = in->windows.rbegin(); it != in->windows.rend(); ++it)
        if (Object *o = find_in(it->get(), pred))
            return o;
    return in->building ? find_in(in->building.get(), pred) : nullptr;
}

}  // namespace gui
