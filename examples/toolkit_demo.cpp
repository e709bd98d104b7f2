// A small program on the toolkit: a window with a menu bar and a button that opens a requester, on a
// real screen with real input. It prints one line per callback; where things are on the screen, its
// end-to-end test reads from the toolkit's trace.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "gui/cgui.h"

namespace {

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void hello(void *) { say("menu: Hello"); }

void ask(void *) { std::printf("req: %d\n", Req("Question", "Go on?|~Yes|~No")), std::fflush(stdout); }

void quit(void *) { StopProcessEvents(); }

void restart(void *);

void file_menu(void *)
{
    MkMenuItem(0, "Hello", "", hello, nullptr);
    MkMenuItem(0, "Restart", "", restart, nullptr);
    MkGroove();
    MkMenuItem(0, "Quit", "ctrl+q", quit, nullptr);
}

void build()
{
    MkDialogue(ADAPTIVE, "Demo window", W_FLOATING);
    SetWindowPosition(100, 80);
    MkMenuBar();
    MkMenuBarItem("File", file_menu, nullptr);
    EndMenuBar();
    AddTag(DOWNLEFT, "Press the button:");
    AddButton(RIGHT, "~Ask", ask, nullptr);
    DisplayWin();
    say("ready");
}

// Shuts the toolkit down, waits for a key in Allegro's own buffer, and starts it again.
void restart(void *)
{
    DeInitCgui();
    say("waiting for a key");
    int key = readkey() & 0xff;
    std::printf("key: %c\n", key);
    InitCgui(0, 0, 0, &errno, atexit);
    build();
    ProcessEvents();
}

}  // namespace

int main()
{
    if (allegro_init() != 0)
        return 1;
    install_keyboard();
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 800, 600, 0, 0) != 0) {
        std::printf("no 800x600 mode: %s\n", allegro_error);
        return 1;
    }
    InitCgui(0, 0, 0, &errno, atexit);
    build();
    ProcessEvents();
    say("loop ended");
    return 0;
}
END_OF_MAIN()
