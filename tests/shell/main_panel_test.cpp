// The main panel, its drop-downs, the file managers and About windows it opens, and Quit.
#include "support/shell_fixture.h"

#include "shell/about_logo.h"
#include "shell/main_panel.h"
#include "shell/startup.h"
#include "support/dat_tool.h"
#include "support/datafile_writer.h"

#include "gui/instance.h"
#include "gui/menu.h"
#include "gui/window.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Labels as shown, including the space after "~Yes".
const WindowText quit_requester{"Really quit?", {"~Yes ", "~No"}};

// Ids of every open window with that title, in the order of the window list.
std::vector<int> windows_titled(const std::string &title)
{
    std::vector<int> ids;
    for (const auto &window : gui::instance()->windows)
        if (window->title == title)
            ids.push_back(window->id());
    return ids;
}

std::vector<std::string> sorted_titles()
{
    std::vector<std::string> titles = window_titles();
    std::sort(titles.begin(), titles.end());
    return titles;
}

int shortcut_width(const char *entry)
{
    auto *item = dynamic_cast<gui::MenuItem *>(gui::instance()->find(CguiFindObject(entry)));
    EXPECT_NE(item, nullptr) << entry;
    // -1 when no menu item is found, so the caller's comparison also fails after EXPECT_NE has
    // reported the entry.
    return item ? item->shortcut_size().w : -1;
}

// True when the About window shows bitmap as its logo, taking the logo's room.
bool about_window_shows(int window, const BITMAP *logo)
{
    const Box tag = box_of(object_in_window(window, "#logo"));
    // False on a null logo before any dereference. Otherwise the "#logo" label must match the
    // logo's width, be at least its height, and show its pixels at the label's corner.
    return logo && tag.w == logo->w && tag.h >= logo->h && screen_shows(logo, tag.x, tag.y);
}

class MainPanel : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The icon and fonts.dat must be in place before load_gui_resources reads them.
        copy_data_file("cguiicon.pcx");
        copy_data_file("fonts.dat");
        load_gui_resources();
        show_main_panel();  // returns headless once the script has run out
    }
};

TEST_F(MainPanel, IsOneWindowAtTheTopLeftWithItsThreeMenusLeftToRight)
{
    EXPECT_EQ(window_titles(), std::vector<std::string>{"ZORPA main panel"});
    EXPECT_EQ(top_window(), main_panel_window);
    const Box window = box_of("ZORPA main panel");
    EXPECT_EQ(window.x, 1);
    EXPECT_EQ(window.y, 1);
    const Box file = box_of("File"), configuration = box_of("Configuration"), help = box_of("Help");
    EXPECT_LE(file.right(), configuration.x);
    EXPECT_LE(configuration.right(), help.x);
    EXPECT_EQ(file.y, configuration.y);
    EXPECT_EQ(file.y, help.y);
    EXPECT_LE(help.right(), window.right());
}

TEST_F(MainPanel, CannotBeDragged)
{
    const int id = CguiFindObject("ZORPA main panel");
    const Box before = box_of(id);
    // Presses 20 pixels into the title bar, moves in two steps and releases. A movable window
    // would end up about 200 pixels away.
    const gui::Rect title = static_cast<gui::Window *>(gui::instance()->find(id))->title_bar();
    CguiScriptMove(title.x + 20, title.y + title.h / 2);
    CguiScriptPress(1);
    CguiScriptMove(title.x + 120, title.y + 100);
    CguiScriptMove(title.x + 220, title.y + 200);
    CguiScriptRelease(1);
    play();
    const Box after = box_of(id);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST_F(MainPanel, EveryDropDownHoldsItsEntriesAtEveryOpening)
{
    const struct Case {
        const char *bar_item;
        std::vector<std::string> entries;
    } cases[] = {
        {"File", {"Show file selector", "-", "Quit"}},
        {"Configuration", {"Show panel", "-", "Reset settings (if something went wrong)"}},
        {"Help", {"About"}},
    };
    for (const Case &c : cases)
        for (int opening = 1; opening <= 3; ++opening) {
            SCOPED_TRACE(std::string(c.bar_item) + ", opening " + std::to_string(opening));
            click_on(c.bar_item);
            CguiScriptCall([&c] {
                EXPECT_EQ(menu_entries(), c.entries);
                for (const std::string &entry : c.entries)
                    if (entry == "Quit") {
                        // Only "Quit" has a shortcut, whose width equals the drawn text
                        // "ctrl+alt+end". Every other entry has a width of 0.
                        EXPECT_EQ(shortcut_width("Quit"), text_length(font, "ctrl+alt+end"));
                        EXPECT_TRUE(text_drawn(box_of("Quit"), "ctrl+alt+end", gui::style.text));
                    } else if (entry != "-") {
                        EXPECT_EQ(shortcut_width(entry.c_str()), 0) << entry;
                    }
                // Esc closes the menu, so no menu is left open after play().
                CguiScriptKey(KEY_ESC, 27);
            });
            play();
            EXPECT_EQ(CguiMenuCount(), 0);
        }
}

TEST_F(MainPanel, EachShowFileSelectorOpensOneMoreFileManager)
{
    for (int i = 0; i < 2; ++i) {
        choose("File", "Show file selector");
        drag_top_window(200, 300);  // off the main panel's menus, over which it opened
        play();
    }
    EXPECT_EQ(sorted_titles(),
              (std::vector<std::string>{"FILE MANAGER", "FILE MANAGER", "ZORPA main panel"}));
    click_on("Help");
    CguiScriptCall(
        [] { EXPECT_EQ(menu_entries(), std::vector<std::string>{"About"}) << "the panel stays usable"; });
    play();
}

TEST_F(MainPanel, EachAboutOpensAWindowShowingTheLogoAndCloseClosesOne)
{
    // The logo is the second object of the loaded datafile.
    const auto *logo = static_cast<const BITMAP *>(logo_datafile[1].dat);
    for (int i = 0; i < 2; ++i) {
        choose("Help", "About");
        drag_top_window(200, 300);  // off the main panel's menus, over which it opened
        play();
    }
    EXPECT_EQ(sorted_titles(), (std::vector<std::string>{"About ZORPA", "About ZORPA", "ZORPA main panel"}));
    const WindowText about = top_window();
    // Six labels. Those at 2 and 4 are not checked.
    ASSERT_EQ(about.labels.size(), 6u);
    EXPECT_EQ(about.labels[0], "#logo");
    EXPECT_EQ(about.labels[1], "ZORPA credits goes to:");
    EXPECT_EQ(about.labels[3], "C64 graphics formats decoders:");
    EXPECT_EQ(about.labels[5], "Close");
    const std::vector<int> abouts = windows_titled("About ZORPA");
    for (int window : abouts)
        EXPECT_TRUE(about_window_shows(window, logo));

    click_on("Close");  // in the window on top, the About window opened last
    play();
    EXPECT_EQ(sorted_titles(), (std::vector<std::string>{"About ZORPA", "ZORPA main panel"}));
    // The About window left open is the one opened first.
    EXPECT_EQ(windows_titled("About ZORPA"), std::vector<int>{abouts[0]});
    EXPECT_TRUE(about_window_shows(abouts[0], logo)) << "the other one";
}

TEST_F(MainPanel, EscDoesNotCloseTheAboutWindow)
{
    choose("Help", "About");
    CguiScriptKey(KEY_ESC, 27);
    play();
    // The About window stays on top, after the main panel.
    EXPECT_EQ(window_titles(), (std::vector<std::string>{"ZORPA main panel", "About ZORPA"}));
}

TEST_F(MainPanel, WithoutALogoInFontsDatTheAboutWindowShowsAPlaceholder)
{
    const struct Case {
        const char *why;
        std::function<void()> make_fonts_dat;
    } cases[] = {
        {"no fonts.dat", [] { std::remove("fonts.dat"); }},
        {"not a datafile", [] { write_file("fonts.dat", "not a datafile"); }},
        {"a datafile of one object",
         [] {
             // A valid datafile with no second object to take as the logo.
             write_datafile("fonts.dat", "ONLY", Bytes{1, 2, 3});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // The GUI is shut down before fonts.dat changes, then started again. InitCgui returns 1 on
        // success.
        DeInitCgui();
        c.make_fonts_dat();
        ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
        load_gui_resources();
        show_main_panel();
        choose("Help", "About");
        play();
        ASSERT_EQ(window_titles(), (std::vector<std::string>{"ZORPA main panel", "About ZORPA"}));
        const BITMAP *placeholder = about_logo();
        // A placeholder bitmap of positive width stands in for the missing logo.
        ASSERT_NE(placeholder, nullptr);
        EXPECT_GT(placeholder->w, 0);
        EXPECT_TRUE(about_window_shows(windows_titled("About ZORPA").at(0), placeholder));
    }
}

// fonts.dat as a user makes it with Allegro's dat: the logo second, packed in every way, after an
// object of any type.
TEST_F(MainPanel, TheAboutWindowShowsTheLogoOfEveryFontsDatThatDatWrites)
{
    // The logo is placed second in every case, after a first object that varies.
    const DatObject logo{"logo", "BMP", "image24", ""};
    const struct Case {
        const char *what;
        DatObject first;
        int compression;
    } cases[] = {
        {"uncompressed", {"about", "DATA", "bytes", ""}, 0},
        {"objects compressed one by one", {"about", "DATA", "bytes", ""}, 1},
        {"the whole file compressed", {"about", "DATA", "bytes", ""}, 2},
        {"an object of the user's own type first", {"about", "ZORP", "bytes", ""}, 0},
        {"a font first", {"font", "FONT", "colour-font", ""}, 1},
        {"a sample first", {"sound", "SAMP", "wav16", ""}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeInitCgui();
        // Compression 0, 1 and 2 give the three packings named in the cases.
        make_with_dat("fonts.dat", {c.first, logo}, c.compression);
        ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
        load_gui_resources();
        ASSERT_NE(logo_datafile, nullptr);
        BITMAP *loaded = about_logo();
        // about_logo returns the datafile's second object itself, a 16-pixel-wide bitmap.
        EXPECT_EQ(loaded, logo_datafile[1].dat);
        ASSERT_EQ(loaded->w, 16);
        show_main_panel();
        choose("Help", "About");
        play();
        EXPECT_TRUE(about_window_shows(windows_titled("About ZORPA").at(0), loaded));
    }
}

const std::vector<NamedAnswer> no_answers = click_or_hot_key("~No", "n");
const std::vector<NamedAnswer> yes_answers = click_or_hot_key("~Yes ", "y");

TEST_F(MainPanel, QuitAnsweredNoKeepsTheViewerGoing)
{
    for (const NamedAnswer &no : no_answers) {
        SCOPED_TRACE(no.how);
        std::vector<WindowText> seen;
        choose("File", "Quit");
        note_and_answer({no.answer}, &seen);
        play();
        EXPECT_EQ(seen, (std::vector<WindowText>{quit_requester, main_panel_window}));
        EXPECT_EQ(window_titles(), std::vector<std::string>{"ZORPA main panel"});
    }
}

TEST_F(MainPanel, EscInTheQuitRequesterDoesNothing)
{
    std::vector<WindowText> seen;
    choose("File", "Quit");
    // Esc leaves the requester open, so it is noted a second time before No by hot key closes it.
    note_and_answer({[] { CguiScriptKey(KEY_ESC, 27); }, no_answers[1].answer}, &seen);
    play();
    EXPECT_EQ(seen, (std::vector<WindowText>{quit_requester, quit_requester, main_panel_window}));
}

TEST_F(MainPanel, QuitAnsweredYesEndsTheProcessWithStatusZero)
{
    for (const NamedAnswer &yes : yes_answers) {
        SCOPED_TRACE(yes.how);
        // EXPECT_EXIT runs the block in a child process and expects exit code 0, with any output.
        EXPECT_EXIT(
            {
                choose("File", "Quit");
                CguiScriptCall(yes.answer);
                play();
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
