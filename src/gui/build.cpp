/*
 * Keeps the instance's stack of containers that receive new objects: add_object adds to the top
 * one, open_container pushes the new one, and both scopes swap the stack out and back in,
 * restoring it only when alive accepts the generation recorded at construction.
 */
#include "gui/build.h"

#include "gui/window.h"

namespace gui {

int add_object(std::unique_ptr<Object> object)
{
    Instance *in = instance();
    Container *target = in ? in->target() : nullptr;
    if (!target)
        return -1;
    return target->add(std::move(object))->id();
}

int open_container(std::unique_ptr<Container> container)
{
    Container *c = container.get();
    int id = add_object(std::move(container));
    // Pushed only when it was actually added; -1 leaves the stack alone.
    if (id > 0)
        instance()->targets.push_back(c);
    return id;
}

TargetScope::TargetScope(Container *container) : generation_(instance()->generation)
{
    saved_.swap(instance()->targets);
    instance()->targets.push_back(container);
}

TargetScope::~TargetScope()
{
    if (alive(generation_))
        instance()->targets.swap(saved_);
}

BuildStash::BuildStash() : generation_(instance()->generation)
{
    window_ = std::move(instance()->building);
    targets_.swap(instance()->targets);
}

BuildStash::~BuildStash()
{
    if (!alive(generation_))
        return;
    instance()->building = std::move(window_);
    instance()->targets.swap(targets_);
}

}  // namespace gui
