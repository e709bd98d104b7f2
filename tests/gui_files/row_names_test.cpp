// The names in the file list, as the file manager and the file selector draw them.
#include "support/browser_fixture.h"

#include <allegro.h>

#include <filesystem>
#include <functional>

#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/style.h"

namespace {

namespace fs = std::filesystem;

const int icon_cell = 20;
const int row_height = 18;

// Whether the screen shows text in the list's ink on its paper at x, y, and nothing more in the eight
// pixels after it.
bool screen_shows_text(const std::string &text, int x, int y)
{
    BITMAP *expected = create_bitmap(text_length(font, text.c_str()) + 8, text_height(font));
    clear_to_color(expected, gui::color(expected, gui::style.field));
    textout_ex(expected, font, text.c_str(), 0, 0, gui::color(expected, gui::style.text), -1);
    bool same = true;
    for (int py = 0; py < expected->h; ++py)
        for (int px = 0; px < expected->w; ++px)
            same = same && getpixel(screen, x + px, y + py) == getpixel(expected, px, py);
    destroy_bitmap(expected);
    return same;
}

// Whether row index (not the selected one) shows text in its name column.
bool row_shows_name(int index, const std::string &text)
{
    Box row = row_box(index);
    return screen_shows_text(text, row.x + icon_cell, row.y + (row_height - text_height(font)) / 2);
}

struct Browser {
    const char *name;
    // Opens the browser on the current folder and calls check while it is on the screen.
    std::function<void(std::function<void()> check)> open;
};

const Browser browsers[] = {
    {"file manager",
     [](std::function<void()> check) {
         FileManager("FILE MANAGER", 0);
         gui::redraw();
         check();
     }},
    {"file selector",
     [](std::function<void()> check) {
         CguiScriptCall([check] {
             CguiScriptWaitIdle();
             CguiScriptCall(check);
             CguiScriptKey(KEY_ESC, 27);
             FileSelect("", "", 0, "OPEN", "OK");
         });
         play();
     }},
};

class RowNames : public BrowserTest {};

TEST_F(RowNames, EveryNameOfTheDataFolderShowsWhole)
{
    fs::copy(ZORPA_DATA_DIR, folder.path(), fs::copy_options::recursive);
    for (const Browser &browser : browsers) {
        SCOPED_TRACE(browser.name);
        bool checked = false;
        browser.open([&checked] {
            std::vector<std::string> names = listed_names();
            ASSERT_GE(names.size(), 9u);
            for (size_t i = 1; i < names.size(); ++i)
                EXPECT_TRUE(row_shows_name(static_cast<int>(i), names[i])) << names[i];
            checked = true;
        });
        EXPECT_TRUE(checked);
        DeInitCgui();
        ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    }
}

TEST_F(RowNames, ANameTooLongIsCutWithAMarkAndKeepsItsExtension)
{
    write_file(folder / "a_picture_with_a_name_far_too_long_for_its_column.qel", "x");
    write_file(folder / "a_note_with_a_name_far_too_long_and_no_extension", "x");
    // ".." a_note... a_picture... config.ini
    for (const Browser &browser : browsers) {
        SCOPED_TRACE(browser.name);
        browser.open([] {
            EXPECT_TRUE(row_shows_name(1, "a_note_with_a_name_..."));
            EXPECT_TRUE(row_shows_name(2, "a_picture_with_a...qel"));
            EXPECT_TRUE(row_shows_name(3, "config.ini"));
        });
        DeInitCgui();
        ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    }
}

}  // namespace
