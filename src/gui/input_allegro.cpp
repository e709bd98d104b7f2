// The input source on a display: Allegro's mouse and key buffer, polled by the event loop, and a
// 1 ms tick for the time. Button presses and releases are also queued as Allegro reports them, so a
// click shorter than a loop step (the loop sleeps when idle, and a busy machine wakes it late) is
// never lost.
#include <allegro.h>

#include <mutex>

#include "gui/cgui_input.h"
#include "gui/input.h"
#include "gui/style.h"

namespace gui {

namespace {

volatile unsigned ticks = 0;

void tick() { ticks = ticks + 1; }
END_OF_STATIC_FUNCTION(tick)

const int mouse_buttons = 3;

struct ButtonChange {
    int x, y, button;
    bool down;
};

// Filled on Allegro's input thread, emptied by the event loop.
std::mutex changes_mutex;
std::vector<ButtonChange> button_changes;

void queue_button_changes(int flags)
{
    static const int down_flags[mouse_buttons] = {MOUSE_FLAG_LEFT_DOWN, MOUSE_FLAG_RIGHT_DOWN,
                                                  MOUSE_FLAG_MIDDLE_DOWN};
    static const int up_flags[mouse_buttons] = {MOUSE_FLAG_LEFT_UP, MOUSE_FLAG_RIGHT_UP,
                                                MOUSE_FLAG_MIDDLE_UP};
    std::lock_guard<std::mutex> lock(changes_mutex);
    for (int i = 0; i < mouse_buttons; ++i) {
        if (flags & down_flags[i])
            button_changes.push_back({mouse_x, mouse_y, i + 1, true});
        if (flags & up_flags[i])
            button_changes.push_back({mouse_x, mouse_y, i + 1, false});
    }
}

class AllegroInput : public InputSource {
public:
    void start() override
    {
        owns_mouse_ = install_mouse() > 0;
        if (mouse_driver)
            show_mouse(screen);
        take_button_changes();
        mouse_callback = queue_button_changes;
        LOCK_VARIABLE(ticks);
        LOCK_FUNCTION(tick);
        ticking_ = install_int(tick, 1) == 0;
        if (!keyboard_driver)
            install_keyboard();
        x_ = mouse_x;
        y_ = mouse_y;
        buttons_ = mouse_b;
    }

    void stop() override
    {
        mouse_callback = nullptr;
        if (mouse_driver)
            show_mouse(nullptr);
        if (owns_mouse_)
            remove_mouse();
        if (ticking_)
            remove_int(tick);
        owns_mouse_ = ticking_ = false;
    }

    void poll(std::vector<InputEvent> &out, bool) override
    {
        if (mouse_driver)
            poll_pointer(out);
        if (!keyboard_driver)
            return;
        if (keyboard_needs_poll())
            poll_keyboard();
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

    void pointer(int *x, int *y) const override
    {
        *x = mouse_driver ? mouse_x : x_;
        *y = mouse_driver ? mouse_y : y_;
    }

private:
    static std::vector<ButtonChange> take_button_changes()
    {
        std::lock_guard<std::mutex> lock(changes_mutex);
        std::vector<ButtonChange> taken;
        taken.swap(button_changes);
        return taken;
    }

    void move_to(std::vector<InputEvent> &out, int x, int y)
    {
        if (x == x_ && y == y_)
            return;
        InputEvent ev;
        ev.kind = InputEvent::Move;
        ev.x = x_ = x;
        ev.y = y_ = y;
        out.push_back(ev);
    }

    void button(std::vector<InputEvent> &out, int x, int y, int number, bool down)
    {
        int bit = 1 << (number - 1);
        if (((buttons_ & bit) != 0) == down)
            return;
        buttons_ ^= bit;
        move_to(out, x, y);
        InputEvent ev;
        ev.kind = down ? InputEvent::Press : InputEvent::Release;
        ev.x = x;
        ev.y = y;
        ev.button = number;
        out.push_back(ev);
    }

    // Each queued change where it happened, then whatever the polled state says besides (a driver
    // that reports no changes).
    void poll_pointer(std::vector<InputEvent> &out)
    {
        if (mouse_needs_poll())
            poll_mouse();
        for (const ButtonChange &change : take_button_changes())
            button(out, change.x, change.y, change.button, change.down);
        int x = mouse_x, y = mouse_y, b = mouse_b;
        move_to(out, x, y);
        for (int i = 0; i < mouse_buttons; ++i)
            button(out, x, y, i + 1, (b & (1 << i)) != 0);
    }

    bool owns_mouse_ = false, ticking_ = false;
    int x_ = 0, y_ = 0, buttons_ = 0;
};

}  // namespace

bool headless() { return system_driver && system_driver->id == SYSTEM_NONE; }

// Never destroyed: the shut-down registered with atexit may still use it at exit.
InputSource &allegro_input()
{
    static AllegroInput *source = new AllegroInput;
    return *source;
}

namespace {
bool script_on_display = false;
}  // namespace

InputSource &input() { return headless() || script_on_display ? script_input() : allegro_input(); }

}  // namespace gui

void CguiScriptOnDisplay(int on) { gui::script_on_display = on != 0; }
