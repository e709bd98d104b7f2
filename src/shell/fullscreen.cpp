/*
 * Shows the current picture in a low-resolution fullscreen mode until a key is pressed. The
 * toolkit is shut down before the mode change, so afterwards it is restarted at 800x600 and its
 * resources and main panel are built again.
 */
#include "shell/fullscreen.h"

#include "gui/cgui.h"
#include "shell/main_panel.h"
#include "shell/preview_pane.h"
#include "shell/startup.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

namespace {

struct ScreenMode {
    int depth, width, height;
};

constexpr ScreenMode fullscreen_modes[] = {{32, 320, 240}, {24, 320, 240}, {16, 320, 240}, {16, 320, 200}};

void set_fullscreen_mode()
{
    // The first mode the driver accepts is kept; if none is accepted, the process ends.
    for (const ScreenMode &mode : fullscreen_modes) {
        set_color_depth(mode.depth);
        if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, mode.width, mode.height, 0, 0) == 0)
            return;
    }
    allegro_message("Can't set 320x240 in 32/24/16bit and 320x200 16 bit...");
    exit(0);
}

}  // namespace

void show_fullscreen(void *)
{
    if (!current_picture) {
        Req("Message", "There is no picture to show|~Ok");
        return;
    }
    DeInitCgui();
    set_fullscreen_mode();
    blit(current_picture, screen, 0, 0, 0, 0, 320, 200);
    readkey();
    set_gui_mode();
    InitCgui(0, 0, 0, &errno, atexit);
    load_gui_resources();
    show_main_panel();
}
