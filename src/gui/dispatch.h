// Routing the input layer's events to menus, windows and objects.
#ifndef ZORPA_GUI_DISPATCH_H
#define ZORPA_GUI_DISPATCH_H

#include "gui/events.h"

namespace gui {

void dispatch(const InputEvent &ev);

}  // namespace gui

#endif
