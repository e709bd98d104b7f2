// The input source on a display: Allegro's mouse and key buffer, polled by the event loop, and a
// 1 ms tick for the time.
#include <allegro.h>

#include "cgui_input.h"
#include "input.h"
#include "style.h"

namespace gui {

namespace {

volatile unsigned ticks = 0;

void tick() { ticks = ticks + 1; }
END_OF_STATIC_FUNCTION(tick)

const int mouse_buttons = 3;

class AllegroInput : public InputSource {
public:
    void start() override {
        owns_mouse_ = install_mouse() > 0;
        if (mouse_driver) show_mouse(screen);
        LOCK_VARIABLE(ticks);
        LOCK_FUNCTION(tick);
        ticking_ = install_int(tick, 1) == 0;
        if (!keyboard_driver) install_keyboard();
        x_ = mouse_x;
        y_ = mouse_y;
        buttons_ = mouse_b;
    }

    void stop() override {
        if (mouse_driver) show_mouse(nullptr);
        if (owns_mouse_) remove_mouse();
        if (ticking_) remove_int(tick);
        owns_mouse_ = ticking_ = false;
    }

    void poll(std::vector<InputEvent> &out, bool) override {
        if (mouse_driver) poll_pointer(out);
        if (!keyboard_driver) return;
        if (keyboard_needs_poll()) poll_keyboard();
        while (keypressed()) {
            InputEvent ev;
            ev.kind = InputEvent::Key;
            ev.key.ascii = ureadkey(&ev.key.scancode);
            ev.key.shifts = key_shifts;
            out.push_back(ev);
        }
    }

    unsigned now_ms() const override { return ticks; }
    void sleep() override { rest(style.idle_rest_ms); }
    bool exhausted() const override { return false; }

    void pointer(int *x, int *y) const override {
        *x = mouse_driver ? mouse_x : x_;
        *y = mouse_driver ? mouse_y : y_;
    }

private:
    void poll_pointer(std::vector<InputEvent> &out) {
        if (mouse_needs_poll()) poll_mouse();
        int x = mouse_x, y = mouse_y, b = mouse_b;
        if (x != x_ || y != y_) {
            InputEvent ev;
            ev.kind = InputEvent::Move;
            ev.x = x;
            ev.y = y;
            out.push_back(ev);
        }
        for (int i = 0; i < mouse_buttons; ++i) {
            int bit = 1 << i;
            if ((b & bit) == (buttons_ & bit)) continue;
            InputEvent ev;
            ev.kind = (b & bit) ? InputEvent::Press : InputEvent::Release;
            ev.x = x;
            ev.y = y;
            ev.button = i + 1;
            out.push_back(ev);
        }
        x_ = x;
        y_ = y;
        buttons_ = b;
    }

    bool owns_mouse_ = false, ticking_ = false;
    int x_ = 0, y_ = 0, buttons_ = 0;
};

}  // namespace

bool headless() { return system_driver && system_driver->id == SYSTEM_NONE; }

// Never destroyed: the shut-down registered with atexit may still use it at exit.
InputSource &allegro_input() {
    static AllegroInput *source = new AllegroInput;
    return *source;
}

namespace {
bool script_on_display = false;
}  // namespace

InputSource &input() { return headless() || script_on_display ? script_input() : allegro_input(); }

}  // namespace gui

void CguiScriptOnDisplay(int on) { gui::script_on_display = on != 0; }
