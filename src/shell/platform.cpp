#include "shell/platform.h"

#include "readers/config_file.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool held(int a, int b) { return key[a] || key[b]; }

// Runs on Allegro's input thread for every key press and release.
void quit_on_ctrl_alt_end(int scancode)
{
    const bool pressed = !(scancode & 0x80);
    const int code = scancode & 0x7f;
    if (pressed && (code == KEY_END || code == KEY_1_PAD) && held(KEY_LCONTROL, KEY_RCONTROL) &&
        held(KEY_ALT, KEY_ALTGR))
        _exit(0);
}

}  // namespace

void start_allegro_and_keyboard()
{
    if (start_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        std::fprintf(stderr, "zorpa: cannot start: %s (is an X display available? DISPLAY=%s)\n",
                     allegro_error, std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        std::exit(1);
    }
    install_keyboard();
}

void install_quit_keys()
{
    // Allegro's own handling ends the process by SIGTERM and only for the main End key.
    three_finger_flag = FALSE;
    keyboard_lowlevel_callback = quit_on_ctrl_alt_end;
    // Keyboard events are processed only once Allegro's timer runs.
    install_timer();
}
