// Test fixture for the viewer shell: the file browser's fixture, its working folder laid out as the
// viewer's run folder (./pals/ and ./config.ini), and ways to read what the windows show.
#pragma once

#include "support/browser_fixture.h"
#include "support/heap_in_use.h"

#include <allegro.h>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class ShellTest : public BrowserTest {
protected:
    void SetUp() override;
};

// The path of a file of the repository's data folder, and a copy of it in the working directory.
std::string data_file(const std::string &name);
void copy_data_file(const std::string &name, const std::string &to = "");
// The folder of the real sample pictures and their reference renders.
std::string samples_folder();

// A floating window with its top-left corner at x, y holding an empty pane, as a file manager's preview
// window does; returns the pane's id.
int open_pane_window(int x, int y);
// Fills the pane as a file manager does when its focus moves onto the picture file at path, and lets
// the event loop draw it.
void preview_in(int pane, const std::string &path);
// The bitmap that the pane's "#preview" tag shows; null when there is none.
BITMAP *pane_picture(int pane);

// A window as the user reads it: its title and the labels of its objects, depth first.
struct WindowText {
    std::string title;
    std::vector<std::string> labels;
    bool operator==(const WindowText &other) const;
};
void PrintTo(const WindowText &window, std::ostream *out);

extern const WindowText main_panel_window;

// The topmost window; an empty WindowText when there is none.
WindowText top_window();
// The titles of the windows on the screen, bottom to top.
std::vector<std::string> window_titles();
// The entries of the open drop-down on top: labels, and "-" for a separator.
std::vector<std::string> menu_entries();
// Ids of the objects made from text in every window, bottom to top.
std::vector<int> objects_made_from(const char *text);
// The id of the object made from text in the window of the given id; 0 when there is none.
int object_in_window(int window, const char *text);

// Script steps for what a callback may show: at each step, whichever event loop runs it, the window on
// top is noted in *seen and answered with the next of answers; once they are used up, the window on
// top is noted once more. A requester shows as the window on top inside its own loop.
using Answer = std::function<void()>;
void note_and_answer(std::vector<Answer> answers, std::vector<WindowText> *seen);

// The two ways to press a requester's button: a click on its label, and its hot key.
struct NamedAnswer {
    std::string how;
    Answer answer;
};
std::vector<NamedAnswer> click_or_hot_key(const std::string &label, const std::string &hot_key);

// True when text is drawn in ink somewhere inside area of the screen.
bool text_drawn(const Box &area, const char *text, gui::Rgb ink);
// True when the screen shows bitmap with its top-left corner at x, y.
bool screen_shows(const BITMAP *bitmap, int x, int y);
// True when the two bitmaps have the same size and pixels (compared as red, green and blue).
bool same_pixels(const BITMAP *a, const BITMAP *b);
