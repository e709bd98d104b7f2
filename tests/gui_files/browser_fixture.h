// A run of the toolkit per test in a scratch folder that is the current folder, with its own
// config.ini as Allegro's configuration, driven by the scripted input; and ways to reach the file
// browser's windows from a test.
#ifndef ZORPA_TESTS_GUI_FILES_BROWSER_FIXTURE_H
#define ZORPA_TESTS_GUI_FILES_BROWSER_FIXTURE_H

#include "scratch_folder.h"

#include "cgui.h"
#include "cgui_input.h"
#include "geometry.h"
#include "gui/files/file_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes config.ini before the toolkit reads it; call before opening a window.
    void use_config(const std::string &text);

    ScratchFolder folder;

private:
    std::string previous_folder_;
};

// The file view of the topmost window, or null.
gui::files::FileView *top_view();
std::vector<std::string> listed_names();
std::string focused_name();
std::string shown_path();

// The screen rectangle of the row at index of the top view (it must be in view).
gui::Rect row_rect(int index);
void click_row(int index);
void double_click_row(int index);
void right_click_row(int index);
// The object made from text (a label, a menu entry, a window title); fails the test when missing.
gui::Rect rect_of(const char *text);
void click_on(const char *text);
bool shows(const char *text);

// Runs the event loop until the script has run out.
void play();

#endif
