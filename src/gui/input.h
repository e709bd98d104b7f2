// The input layer: a source of the core's events. One reads Allegro's mouse and keyboard; the other
// plays the test script of cgui_input.h and is used when Allegro runs without a system driver.
#pragma once

#include <vector>

#include "gui/events.h"

namespace gui {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends what happened since the last call. idle: the loop has nothing left to draw.
    virtual void poll(std::vector<InputEvent> &out, bool idle) = 0;
    // Milliseconds, for tool tips and double clicks.
    virtual unsigned now_ms() const = 0;
    // Waits a little; called when a loop step found nothing to do.
    virtual void sleep() = 0;
    // True when no more input will come (the script ran out): loops end.
    virtual bool exhausted() const = 0;
    virtual void pointer(int *x, int *y) const = 0;
    // The toolkit starts or stops using the source.
    virtual void start() = 0;
    virtual void stop() = 0;
};

// True when Allegro runs without a system driver (the tests).
bool headless();
InputSource &input();
InputSource &allegro_input();
InputSource &script_input();

}  // namespace gui
