// A small program around the file browser: a file manager on the current folder, and a panel whose
// buttons open a file selector and end the program. It prints what the browser hands to it: the
// viewer's and the handler's paths, and the selector's answers.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "gui/cgui.h"

namespace {

void say(const char *what, const char *text)
{
    std::printf("%s %s\n", what, text);
    std::fflush(stdout);
}

void viewer(void *, char *path)
{
    AddTag(DOWNLEFT, "Shown by the demo's viewer");
    say("viewer", path);
}

void handler(void *, char *path) { say("handler", path); }

void select_file(void *)
{
    say("selected", FileSelect("*.pcx", "", FB_NO_DELETE | FB_NO_CLIPBOARD, "SAVE PCX IMAGE", "SAVE"));
}

void quit(void *) { StopProcessEvents(); }

}  // namespace

int main()
{
    if (allegro_init() != 0)
        return 1;
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) != 0)
        return 1;
    set_config_file("config.ini");
    if (!InitCgui(0, 0, 0, &errno, atexit))
        return 1;
    RegisterFileType("qel", handler, nullptr, "Show it", "", "C64 picture file", viewer);
    MkDialogue(ADAPTIVE, "Demo", W_FLOATING);
    SetWindowPosition(600, 500);
    AddButton(DOWNLEFT, "Select", select_file, nullptr);
    AddButton(RIGHT, "Quit", quit, nullptr);
    DisplayWin();
    FileManager("FILE MANAGER", 1);
    say("ready", "");
    ProcessEvents();
    DeInitCgui();
    say("bye", "");
    return 0;
}
