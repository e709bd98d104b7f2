// The scripted input source, and the script calls of cgui_input.h.
#include <allegro.h>

#include <cctype>
#include <deque>

#include "cgui_input.h"
#include "input.h"
#include "style.h"

namespace gui {

namespace {

struct Step {
    enum Kind { Event, Wait, WaitIdle } kind;
    InputEvent event;
    int count = 0;
};

class ScriptInput : public InputSource {
public:
    void add(const Step &step) { steps_.push_back(step); }
    void clear() { steps_.clear(); }
    int pending() const { return static_cast<int>(steps_.size()); }

    void start() override {
        if (placed_ || !screen) return;
        x_ = screen->w / 2;
        y_ = screen->h / 2;
    }
    void stop() override {}

    void poll(std::vector<InputEvent> &out, bool idle) override {
        clock_ += style.script_step_ms;
        if (steps_.empty()) return;
        Step &step = steps_.front();
        switch (step.kind) {
        case Step::Event:
            out.push_back(at_pointer(step.event));
            break;
        case Step::Wait:
            if (--step.count > 0) return;
            break;
        case Step::WaitIdle:
            if (!idle) return;
            break;
        }
        steps_.pop_front();
    }

    unsigned now_ms() const override { return clock_; }
    void sleep() override {}
    bool exhausted() const override { return steps_.empty(); }

    void pointer(int *x, int *y) const override {
        *x = x_;
        *y = y_;
    }

private:
    // Moves take the pointer along; presses and releases happen where it is.
    InputEvent at_pointer(InputEvent ev) {
        if (ev.kind == InputEvent::Move) {
            x_ = ev.x;
            y_ = ev.y;
            placed_ = true;
        } else {
            ev.x = x_;
            ev.y = y_;
        }
        return ev;
    }

    std::deque<Step> steps_;
    unsigned clock_ = 0;
    int x_ = 0, y_ = 0;
    bool placed_ = false;
};

ScriptInput &script() {
    static ScriptInput source;
    return source;
}

void add_event(InputEvent::Kind kind, int x, int y, int button) {
    InputEvent ev;
    ev.kind = kind;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    script().add({Step::Event, ev});
}

int scancode_for(char c) {
    unsigned char u = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    if (u >= 'a' && u <= 'z') return KEY_A + (u - 'a');
    if (u >= '0' && u <= '9') return KEY_0 + (u - '0');
    return u == ' ' ? KEY_SPACE : 0;
}

}  // namespace

InputSource &script_input() { return script(); }

}  // namespace gui

using gui::InputEvent;

void CguiScriptMove(int x, int y) { gui::add_event(InputEvent::Move, x, y, 0); }
void CguiScriptPress(int button) { gui::add_event(InputEvent::Press, 0, 0, button); }
void CguiScriptRelease(int button) { gui::add_event(InputEvent::Release, 0, 0, button); }

void CguiScriptClick(int x, int y) {
    CguiScriptMove(x, y);
    CguiScriptPress(1);
    CguiScriptRelease(1);
}

void CguiScriptDoubleClick(int x, int y) {
    CguiScriptClick(x, y);
    CguiScriptPress(1);
    CguiScriptRelease(1);
}

void CguiScriptKey(int scancode, int ascii, int shifts) {
    InputEvent ev;
    ev.kind = InputEvent::Key;
    ev.key = {scancode, ascii, shifts};
    gui::script().add({gui::Step::Event, ev});
}

void CguiScriptText(const char *text) {
    for (const char *p = text; *p; ++p) CguiScriptKey(gui::scancode_for(*p), static_cast<unsigned char>(*p));
}

void CguiScriptWait(int steps) {
    if (steps > 0) gui::script().add({gui::Step::Wait, {}, steps});
}

void CguiScriptWaitIdle(void) { gui::script().add({gui::Step::WaitIdle, {}}); }

void CguiScriptCall(std::function<void()> fn) {
    InputEvent ev;
    ev.kind = InputEvent::Call;
    ev.call = std::move(fn);
    gui::script().add({gui::Step::Event, ev});
}

void CguiScriptClear(void) { gui::script().clear(); }
int CguiScriptPending(void) { return gui::script().pending(); }
