// The event loop: one step reads the input, dispatches it, shows tool tips and redraws.
#pragma once

#include <functional>

namespace gui {

// Runs a loop of its own until done() is true (a modal window answered); false when it ended for
// another reason: the toolkit was shut down, or a test script ran out.
bool run_modal(const std::function<bool()> &done);

// One pass of the loop that does not wait for input: for work that goes on inside a callback and
// keeps its modal window drawn and answering meanwhile. False when the run has ended (the toolkit was
// shut down, or a test script ran out).
bool run_once();

// Calls a user callback, with the screen brought up to date first. Nothing of the toolkit may be
// touched after it: the callback can close any window, or shut the toolkit down.
void run_callback(void (*cb)(void *data), void *data);

}  // namespace gui
