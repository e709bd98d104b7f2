// The program whose idle CPU the idle benchmark measures on Xvfb. "toolkit": three windows and the
// event loop. "floor": only what an idle toolkit cannot do without, Allegro's mouse and a 1 ms tick,
// with a loop that sleeps as the event loop does.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui/cgui.h"

namespace {

void window(int x, int y, const char *title)
{
    MkDialogue(ADAPTIVE, title, W_FLOATING);
    SetWindowPosition(x, y);
    AddTag(DOWNLEFT, "An idle window");
    AddButton(DOWNLEFT, "Button", nullptr, nullptr);
    DisplayWin();
}

volatile int ticks;
void tick() { ticks = ticks + 1; }

}  // namespace

int main(int argc, char **argv)
{
    bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    if (allegro_init() != 0)
        return 1;
    install_keyboard();
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 800, 600, 0, 0) != 0)
        return 1;
    if (floor) {
        install_mouse();
        install_int(tick, 1);
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;)
            rest(10);
    }
    InitCgui(0, 0, 0, &errno, atexit);
    window(50, 50, "One");
    window(300, 200, "Two");
    window(500, 400, "Three");
    std::printf("ready\n");
    std::fflush(stdout);
    ProcessEvents();
    return 0;
}
END_OF_MAIN()
