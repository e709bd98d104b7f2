// The scripted input source, and the script calls of cgui_input.h.
#include <allegro.h>

#include <cctype>
#include <deque>

#include "gui/cgui_input.h"
#include "gui/input.h"
#include "gui/style.h"

namespace gui {

namespace {

struct Step {
    enum Kind { Event, Wait, WaitIdle } kind;
    InputEvent event;
    int count = 0;
};

// Steps added while a Call step runs go right after it, in the order added, so that a test function
// can play steps and then look at their outcome in a further Call. Each running Call has an insertion
// point; calls nest (a Call may open a requester, whose loop plays the steps that follow).
class ScriptInput : public InputSource {
public:
    void add(const Step &step)
    {
        if (inserts_.empty()) {
            steps_.push_back(step);
            return;
        }
        size_t at = inserts_.back();
        steps_.insert(steps_.begin() + static_cast<long>(at), step);
        for (size_t &i : inserts_)
            if (i >= at)
                ++i;
    }
    void clear()
    {
        steps_.clear();
        inserts_.clear();
    }
    int pending() const { return static_cast<int>(steps_.size()); }

    void start() override
    {
        if (placed_ || !screen)
            return;
        x_ = screen->w / 2;
        y_ = screen->h / 2;
    }
    void stop() override {}

    void poll(std::vector<InputEvent> &out, bool idle) override
    {
        clock_ += style.script_step_ms;
        if (steps_.empty())
            return;
        Step &step = steps_.front();
        switch (step.kind) {
        case Step::Event:
            out.push_back(step.event.kind == InputEvent::Call ? inserting(step.event)
                                                              : at_pointer(step.event));
            break;
        case Step::Wait:
            if (--step.count > 0)
                return;
            break;
        case Step::WaitIdle:
            if (!idle)
                return;
            break;
        }
        steps_.pop_front();
        for (size_t &i : inserts_)
            if (i > 0)
                --i;
    }

    unsigned now_ms() const override { return clock_; }
    void sleep() override {}
    bool exhausted() const override { return steps_.empty(); }

    void pointer(int *x, int *y) const override
    {
        *x = x_;
        *y = y_;
    }

private:
    class InsertScope {
    public:
        explicit InsertScope(ScriptInput &s) : s_(s) { s_.inserts_.push_back(0); }
        ~InsertScope()
        {
            if (!s_.inserts_.empty())
                s_.inserts_.pop_back();
        }
        InsertScope(const InsertScope &) = delete;
        InsertScope &operator=(const InsertScope &) = delete;

    private:
        ScriptInput &s_;
    };

    // A Call whose steps added meanwhile go to the front of the script.
    InputEvent inserting(InputEvent ev)
    {
        std::function<void()> fn = std::move(ev.call);
        ev.call = [this, fn] {
            InsertScope scope(*this);
            fn();
        };
        return ev;
    }

    // Moves take the pointer along; presses and releases happen where it is.
    InputEvent at_pointer(InputEvent ev)
    {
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
    std::vector<size_t> inserts_;  // insertion points of the running Call steps, innermost last
    unsigned clock_ = 0;
    int x_ = 0, y_ = 0;
    bool placed_ = false;
};

// Never destroyed: the shut-down registered with atexit may still use it at exit.
ScriptInput &script()
{
    static ScriptInput *source = new ScriptInput;
    return *source;
}

void add_event(InputEvent::Kind kind, int x, int y, int button)
{
    InputEvent ev;
    ev.kind = kind;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    script().add({Step::Event, ev});
}

int scancode_for(char c)
{
    unsigned char u = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    if (u >= 'a' && u <= 'z')
        return KEY_A + (u - 'a');
    if (u >= '0' && u <= '9')
        return KEY_0 + (u - '0');
    return u == ' ' ? KEY_SPACE : 0;
}

}  // namespace

InputSource &script_input() { return script(); }

}  // namespace gui

using gui::InputEvent;

void CguiScriptMove(int x, int y) { gui::add_event(InputEvent::Move, x, y, 0); }
void CguiScriptPress(int button) { gui::add_event(InputEvent::Press, 0, 0, button); }
void CguiScriptRelease(int button) { gui::add_event(InputEvent::Release, 0, 0, button); }

void CguiScriptClick(int x, int y)
{
    CguiScriptMove(x, y);
    CguiScriptPress(1);
    CguiScriptRelease(1);
}

void CguiScriptDoubleClick(int x, int y)
{
    CguiScriptClick(x, y);
    CguiScriptPress(1);
    CguiScriptRelease(1);
}

void CguiScriptKey(int scancode, int ascii, int shifts)
{
    InputEvent ev;
    ev.kind = InputEvent::Key;
    ev.key = {scancode, ascii, shifts};
    gui::script().add({gui::Step::Event, ev});
}

void CguiScriptText(const char *text)
{
    for (const char *p = text; *p; ++p)
        CguiScriptKey(gui::scancode_for(*p), static_cast<unsigned char>(*p));
}

void CguiScriptWait(int steps)
{
    if (steps > 0)
        gui::script().add({gui::Step::Wait, {}, steps});
}

void CguiScriptWaitIdle(void) { gui::script().add({gui::Step::WaitIdle, {}}); }

void CguiScriptCall(std::function<void()> fn)
{
    InputEvent ev;
    ev.kind = InputEvent::Call;
    ev.call = std::move(fn);
    gui::script().add({gui::Step::Event, ev});
}

void CguiScriptClear(void) { gui::script().clear(); }
int CguiScriptPending(void) { return gui::script().pending(); }
