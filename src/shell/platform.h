#pragma once

// What Allegro does differently on this platform, made to behave as the viewer expects.

// Starts Allegro and the keyboard. When Allegro cannot start (no X display), prints why and ends the
// process with status 1 instead of letting the keyboard installation crash.
void start_allegro_and_keyboard();

// From the call on, Ctrl+Alt+End, with the main or the keypad's End key, ends the process at once with
// status 0, running no exit handler, at any moment.
void install_quit_keys();
