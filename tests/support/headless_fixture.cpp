/*
 * Frames each test with one toolkit session, failing on unmatched script steps, and reads screen
 * pixels back as 32-bit colours.
 */
#include "support/headless_fixture.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

void Headless::SetUp()
{
    on_miss([](const std::string &what) { ADD_FAILURE() << what; });
    CguiScriptClear();
    // InitCgui must return 1, or SetUp stops and the test body does not run.
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    CguiScriptMove(400, 300);
    play();
}

void Headless::TearDown()
{
    DeInitCgui();
    CguiScriptClear();
}

gui::Rgb pixel(int x, int y)
{
    int c = getpixel(screen, x, y);
    return {getr32(c), getg32(c), getb32(c)};
}

bool has_colour(int x, int y, gui::Rgb c)
{
    gui::Rgb p = pixel(x, y);
    return p.r == c.r && p.g == c.g && p.b == c.b;
}

int count_colour(const Box &area, gui::Rgb c)
{
    int n = 0;
    // Half-open: the loops stop before right() and bottom().
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            n += has_colour(x, y, c);
    return n;
}
