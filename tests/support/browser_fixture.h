// Test fixture for the file browser: the headless run of the toolkit of each test inside a scratch
// folder that is the working folder, with its own config.ini as Allegro's configuration; and ways to
// reach the file browser's windows from a test.
#pragma once

#include "support/headless_fixture.h"
#include "support/scratch_folder.h"

#include "gui/files/file_view.h"

#include <string>
#include <vector>

class BrowserTest : public Headless {
protected:
    // The working folder from before the toolkit starts until after it has shut down; its
    // use_config writes config.ini before the toolkit reads it (call it before opening a window).
    WorkingFolder folder;
};

// The file view of the topmost window, or null.
gui::files::FileView *top_view();
std::vector<std::string> listed_names();
std::string focused_name();
std::string shown_path();
