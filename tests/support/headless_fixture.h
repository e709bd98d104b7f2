// Test fixture: one run of the toolkit per test, drawing into the memory screen that the tests' main
// makes (800x600 at 32 bits), driven by the scripted input; and ways to read the screen's pixels.
#pragma once

#include "support/script_steps.h"

#include "gui/cgui.h"
#include "gui/cgui_input.h"
#include "gui/style.h"

#include <gtest/gtest.h>

class Headless : public ::testing::Test {
protected:
    // Starts the toolkit with an empty script and the pointer in the middle of the screen; what the
    // scripted steps do not find fails the test.
    void SetUp() override;
    void TearDown() override;
};

gui::Rgb pixel(int x, int y);
bool has_colour(int x, int y, gui::Rgb c);
// Pixels of colour c in the rectangle.
int count_colour(const Box &area, gui::Rgb c);
