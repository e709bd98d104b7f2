// The event loop. Loops nest: ProcessEvents inside a callback, and the modal loops of requesters.
// Each loop belongs to the run of the toolkit it started in and ends when that run is shut down.
//
// Restarting from a callback: a callback may shut the toolkit down, start it again and call
// ProcessEvents for the new run. That call does not start a loop on top of the dead run's stack: it
// throws RestartLoop, which unwinds everything up to the outermost ProcessEvents, and that one goes on
// serving the new run. So a thousand restarts in a row use the stack that one does.
#include "gui/loop.h"

#include <vector>

#include "gui/cgui.h"
#include "gui/dispatch.h"
#include "gui/draw.h"
#include "gui/input.h"
#include "gui/instance.h"
#include "gui/tooltip.h"

namespace gui {

namespace {

struct RestartLoop {};

// One loop running on the stack.
struct RunningLoop {
    unsigned generation;
    bool process_events;  // a ProcessEvents loop (StopProcessEvents ends the innermost of those)
    bool stop = false;
};

std::vector<RunningLoop *> loops;
bool outermost_running = false;

class LoopScope {
public:
    explicit LoopScope(RunningLoop &loop) { loops.push_back(&loop); }
    ~LoopScope() { loops.pop_back(); }
    LoopScope(const LoopScope &) = delete;
    LoopScope &operator=(const LoopScope &) = delete;
};

class OutermostScope {
public:
    OutermostScope() { outermost_running = true; }
    ~OutermostScope() { outermost_running = false; }
    OutermostScope(const OutermostScope &) = delete;
    OutermostScope &operator=(const OutermostScope &) = delete;
};

// One pass: input, dispatch, tool tips, drawing; sleeps when there was nothing to do, if it may.
void step(bool may_sleep = true)
{
    unsigned generation = instance()->generation;
    std::vector<InputEvent> events;
    input().poll(events, instance()->dirty.empty());
    for (const InputEvent &ev : events) {
        dispatch(ev);
        if (!alive(generation))
            return;
    }
    tooltip_tick(input().now_ms());
    bool drew = !instance()->dirty.empty();
    redraw();
    if (may_sleep && events.empty() && !drew)
        input().sleep();
}

// Runs until the loop is stopped, its run ends, the input runs out, or done() holds.
void run(RunningLoop &loop, const std::function<bool()> &done)
{
    LoopScope scope(loop);
    while (!loop.stop && alive(loop.generation) && !input().exhausted() && !(done && done()))
        step();
}

}  // namespace

bool run_modal(const std::function<bool()> &done)
{
    if (!instance())
        return false;
    RunningLoop loop{instance()->generation, false};
    run(loop, done);
    return done();
}

bool run_once()
{
    if (!instance())
        return false;
    RunningLoop loop{instance()->generation, false};
    LoopScope scope(loop);
    step(false);
    return alive(loop.generation) && !input().exhausted();
}

void run_callback(void (*cb)(void *data), void *data)
{
    redraw();
    if (cb)
        cb(data);
}

}  // namespace gui

using namespace gui;

void ProcessEvents(void)
{
    Instance *in = instance();
    if (!in)
        return;
    if (outermost_running) {
        if (!loops.empty() && loops.back()->generation != in->generation)
            throw RestartLoop{};
        RunningLoop loop{in->generation, true};
        run(loop, nullptr);
        return;
    }
    OutermostScope outermost;
    while (instance()) {
        RunningLoop loop{instance()->generation, true};
        try {
            run(loop, nullptr);
            return;
        } catch (const RestartLoop &) {
            // The run that threw is the current one now; serve it.
        }
    }
}

void StopProcessEvents(void)
{
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
        if ((*it)->process_events) {
            (*it)->stop = true;
            return;
        }
    }
}
