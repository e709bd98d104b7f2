// Starting and shutting down the toolkit.
#include <allegro.h>

#include <memory>

#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/files/browser_run.h"
#include "gui/input.h"
#include "gui/instance.h"
#include "gui/trace.h"
#include "readers/config_file.h"
#include "storage/settings_file.h"

namespace gui {

namespace {

std::unique_ptr<Instance> running;
// Counts starts. Each new Instance gets the next number, so alive() can tell whether a generation
// saved earlier still belongs to the current run after a shut down and restart.
unsigned generations = 0;
// The exit handler is registered once only, however many times the toolkit is started again, and
// only when a registration function was given.
bool exit_handler_registered = false;

void shut_down_at_exit() { DeInitCgui(); }

// A mode of the given size when there is no screen yet (a screen already set is always kept).
bool ensure_screen(int w, int h, int depth)
{
    if (screen)
        return true;
    if (headless())
        return false;
    set_color_depth(depth ? depth : 32);
    // A zero size or depth picks 800 by 600 in 32 bits; set_gfx_mode returns 0 on success.
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, w ? w : 800, h ? h : 600, 0, 0) == 0;
}

}  // namespace

Instance *instance() { return running.get(); }

bool alive(unsigned generation) { return running && running->generation == generation; }

}  // namespace gui

using namespace gui;

int InitCgui(int w, int h, int depth, int *errno_ptr, int (*atexit_ptr)(void (*)(void)))
{
    if (running)
        return 1;
    if (!system_driver && start_allegro(SYSTEM_AUTODETECT, errno_ptr, atexit_ptr) != 0)
        return 0;
    if (!ensure_screen(w, h, depth))
        return 0;
    if (!exit_handler_registered && atexit_ptr) {
        atexit_ptr(shut_down_at_exit);
        exit_handler_registered = true;
    }
    running = std::make_unique<Instance>(++generations);
    running->back = create_bitmap_ex(bitmap_color_depth(screen), screen->w, screen->h);
    // Without a back buffer the new run is dropped again, so the toolkit counts as not started.
    if (!running->back) {
        running.reset();
        return 0;
    }
    input().start();
    files::start_file_browser();
    running->invalidate({0, 0, screen->w, screen->h});  // the desktop
    redraw();
    return 1;
}

void DeInitCgui(void)
{
    if (!running)
        return;
    input().stop();
    // Moved out before it is destroyed, so instance() already returns null while the Instance
    // tears down.
    std::unique_ptr<Instance> gone = std::move(running);
    gone.reset();
    files::stop_file_browser();
    storage::save_settings();
    if (keyboard_driver)
        clear_keybuf();
    write_trace();
}
