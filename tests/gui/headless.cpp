/*
 * Runs the GUI toolkit without a display. Allegro starts once per process with no system driver,
 * and a 32-bit 800x600 memory bitmap stands as the screen. Each test starts and shuts down the
 * toolkit, queues scripted input and then plays it through the event loop. Helpers find objects'
 * rectangles and read or count screen pixels.
 */
#include "headless.h"

#include "readers/config_file.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

void start_headless_allegro() {
    // Allegro cannot be started twice in one process, so later fixtures skip the start.
    static bool started = false;
    if (started) return;
    started = true;
    ASSERT_EQ(start_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(32);
    // The screen must exist before InitCgui, which draws onto it.
    screen = create_bitmap(800, 600);
    ASSERT_NE(screen, nullptr);
}

void Headless::SetUp() {
    start_headless_allegro();
    // Clears input left over from an earlier test before the toolkit starts.
    CguiScriptClear();
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    // Puts the pointer at the screen's centre and plays it at once, so each test starts from a
    // known position.
    CguiScriptMove(400, 300);
    play();
}

void Headless::TearDown() {
    DeInitCgui();
    CguiScriptClear();
}

Box box_of(int id) {
    Box b;
    EXPECT_EQ(CguiObjectRect(id, &b.x, &b.y, &b.w, &b.h), 1) << "no object " << id;
    return b;
}

Box box_of(const char *text) {
    int id = CguiFindObject(text);
    EXPECT_NE(id, 0) << "no object \"" << text << "\"";
    return box_of(id);
}

void click_on(const char *text) {
    Box b = box_of(text);
    CguiScriptClick(b.cx(), b.cy());
}

gui::Rgb pixel(int x, int y) {
    int c = getpixel(screen, x, y);
    // The screen is always 32 bits deep, so the 32-bit channel readers apply.
    return {getr32(c), getg32(c), getb32(c)};
}

bool has_colour(int x, int y, gui::Rgb c) {
    gui::Rgb p = pixel(x, y);
    return p.r == c.r && p.g == c.g && p.b == c.b;
}

int count_colour(const Box &area, gui::Rgb c) {
    int n = 0;
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x) n += has_colour(x, y, c);
    return n;
}

void play() { ProcessEvents(); }
