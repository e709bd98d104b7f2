// Adding objects to the container being built, and running builders with another container current.
#pragma once

#include <memory>
#include <vector>

#include "gui/object.h"

namespace gui {

class Instance;

// Adds object to the container being built; returns its id, or -1 when nothing is being built.
int add_object(std::unique_ptr<Object> object);
// Like add_object, then makes the new container the one being built until it is ended.
int open_container(std::unique_ptr<Container> container);
// Ends the innermost container being built if it is a T; false when it is not.
template <class T>
bool close_container();

// Makes container the one receiving new objects for the lifetime of the scope (a builder's call).
class TargetScope {
public:
    explicit TargetScope(Container *container);
    ~TargetScope();
    TargetScope(const TargetScope &) = delete;
    TargetScope &operator=(const TargetScope &) = delete;

private:
    unsigned generation_;
    std::vector<Container *> saved_;
};

// Sets aside a window being built (and its containers) so that another window can be made meanwhile,
// as a requester opened from a builder does; puts them back at the end of the scope.
class BuildStash {
public:
    BuildStash();
    ~BuildStash();
    BuildStash(const BuildStash &) = delete;
    BuildStash &operator=(const BuildStash &) = delete;

private:
    unsigned generation_;
    std::unique_ptr<Window> window_;
    std::vector<Container *> targets_;
};

}  // namespace gui

#include "gui/instance.h"

namespace gui {

template <class T>
bool close_container()
{
    Instance *in = instance();
    if (!in || in->targets.size() < 2 || !dynamic_cast<T *>(in->target()))
        return false;
    in->targets.pop_back();
    return true;
}

}  // namespace gui
