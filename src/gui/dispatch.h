// Routing the input layer's events to menus, windows and objects.
#pragma once

#include "gui/events.h"

namespace gui {

void dispatch(const InputEvent &ev);

}  // namespace gui
