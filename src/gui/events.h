// The core's input events, as the input layer delivers them.
#pragma once

#include <functional>

namespace gui {

struct KeyEvent {
    int scancode = 0;  // Allegro KEY_* code
    int ascii = 0;     // the character, 0 for none
    int shifts = 0;    // Allegro KB_*_FLAG bits
};

struct PointerEvent {
    int x = 0, y = 0;  // screen coordinates
    int button = 1;    // 1 left, 2 right, 3 middle
    int clicks = 1;    // 2 for the second press of a double click
};

struct InputEvent {
    enum Kind { Move, Press, Release, Key, Call } kind = Move;
    int x = 0, y = 0;
    int button = 1;
    KeyEvent key;
    std::function<void()> call;  // Call: a test step run inside the loop
};

}  // namespace gui
