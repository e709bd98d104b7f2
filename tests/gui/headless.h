// Test fixture: Allegro without a system driver, the screen a memory bitmap of 800x600 at 32 bits, and
// one run of the toolkit per test, driven by the scripted input.
#ifndef ZORPA_TESTS_GUI_HEADLESS_H
#define ZORPA_TESTS_GUI_HEADLESS_H

#include <gtest/gtest.h>

#include "cgui.h"
#include "cgui_input.h"
#include "style.h"

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

// Starts Allegro headless once per process.
void start_headless_allegro();

class Headless : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The screen rectangle of an object; fails the test for an unknown id.
Box box_of(int id);
// The rectangle of the object made from text (see CguiFindObject); fails when there is none.
Box box_of(const char *text);
// Clicks the object made from text.
void click_on(const char *text);

gui::Rgb pixel(int x, int y);
bool has_colour(int x, int y, gui::Rgb c);
// Pixels of colour c in the rectangle.
int count_colour(const Box &area, gui::Rgb c);

// Runs the event loop until the script has run out.
void play();

#endif
