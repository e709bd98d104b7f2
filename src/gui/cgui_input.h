// The toolkit's test and host interface: a scripted input source, and a few queries of what the
// toolkit shows.
//
// When Allegro runs without a system driver (install_allegro(SYSTEM_NONE, ...), with `screen` pointed
// at a memory bitmap), the event loop takes its input from the script below instead of the mouse and
// the keyboard. Each loop step plays one step of the script; when the script has run out, every loop
// ends, so ProcessEvents and Req return. Virtual time advances by a fixed amount per loop step, so
// tool tips and double clicks behave as with a person at the controls.
#pragma once

#include <functional>

// Appending steps to the script.
void CguiScriptMove(int x, int y);
void CguiScriptPress(int button);  // at the pointer; 1 left, 2 right, 3 middle
void CguiScriptRelease(int button);
void CguiScriptClick(int x, int y);  // move there, press and release the left button
void CguiScriptDoubleClick(int x, int y);
// A key press with its Allegro scancode, its character (0 for none) and KB_*_FLAG shift bits.
void CguiScriptKey(int scancode, int ascii, int shifts = 0);
// One key press per character (letters, digits and space get their scancodes).
void CguiScriptText(const char *text);
void CguiScriptWait(int steps);
// Waits until the loop has nothing left to draw.
void CguiScriptWaitIdle(void);
// Runs fn inside the loop, as a callback would run (it may assert, stop the loop, restart the toolkit).
// Steps that fn adds are played right after it, before the rest of the script.
void CguiScriptCall(std::function<void()> fn);
void CguiScriptClear(void);
int CguiScriptPending(void);
// With on set, the loop plays the script on a real display too, in place of the mouse and the
// keyboard (a soak run of the real screen modes). Call it before InitCgui.
void CguiScriptOnDisplay(int on);

// The id of the object whose label (or window title) was made from text, searching the open menus
// from the innermost, then the windows from the top; 0 when there is none.
int CguiFindObject(const char *text);
// The object's place on the screen; 0 for an unknown id.
int CguiObjectRect(int id, int *x, int *y, int *w, int *h);
// Windows on the screen, and open drop-down menus.
int CguiWindowCount(void);
int CguiMenuCount(void);
