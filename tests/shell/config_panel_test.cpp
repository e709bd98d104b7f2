// The configuration panel (the palette catalogue and the palette setting) and resetting the settings.
#include "support/shell_fixture.h"

#include "support/private_mounts.h"

#include "shell/config_panel.h"
#include "shell/main_panel.h"

#include "decode/hires_picture.h"
#include "decode/palette.h"
#include "gui/instance.h"
#include "gui/widgets.h"
#include "gui/window.h"
#include "shell/palette_catalogue.h"
#include "storage/settings_file.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Copied into ./pals/ by SetUp, so every test's catalogue holds at least these four.
const char *const shipped_palettes[] = {"builtin.ini", "greys.ini", "pepto.ini", "vice.ini"};

// Exact requester texts, compared whole with what the program shows.
const WindowText sure_requester{"SURE?", {"Are you sure to delete config.ini file?", "Yes", "~No"}};
const WindowText reset_done{
    "", {"Restored default configuration , changes will take effect after restarting program.", "~OK"}};

// Null when the object named "Filename" is not an EditBox.
const gui::EditBox *edit_box_in(int window)
{
    return dynamic_cast<const gui::EditBox *>(gui::instance()->find(object_in_window(window, "Filename")));
}

int top_window_id() { return gui::instance()->windows.back()->id(); }

// What the "Filename" box of the panel on top holds.
std::string filename_box()
{
    const gui::EditBox *box = edit_box_in(top_window_id());
    // A missing box gives a readable text that fails the comparison, instead of a null
    // dereference.
    return box ? box->buffer() : "(no box)";
}

// Steps that click into the "Filename" box of the window and put the cursor at the end of its text.
void edit_filename(int window)
{
    const Box box = box_of(object_in_window(window, "Filename"));
    // Clicks five pixels inside the right edge to focus the box. End then moves the cursor to the
    // end wherever the click landed.
    CguiScriptClick(box.right() - 5, box.cy());
    CguiScriptKey(KEY_END, 0);
}

void erase(int characters)
{
    for (int i = 0; i < characters; ++i)
        CguiScriptKey(KEY_BACKSPACE, 8);
}

// Replaces the last characters of the top panel's "Filename" box by typed and presses its "Save".
void save_with_filename(int erased, const char *typed)
{
    // For example, erasing 8 from "vice.ini" empties the box, and typing "greys.ini" then gives
    // that name.
    edit_filename(top_window_id());
    erase(erased);
    CguiScriptText(typed);
    click_on("Save");
    play();
}

// The value of [palette] name in ./config.ini on disk; "(none)" without one.
std::string saved_palette_name()
{
    // Pushes the current configuration, reads the file on disk, then pops the state back. Checking
    // therefore leaves the program's current file and its in-memory settings as they were.
    push_config_state();
    set_config_file("./config.ini");
    const std::string name = get_config_string("palette", "name", "(none)");
    pop_config_state();
    return name;
}

class ConfigPanel : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        for (const char *name : shipped_palettes)
            copy_data_file(std::string("pals/") + name, std::string("pals/") + name);
        // The stored name vice.ini is what the tests expect the box to start with.
        folder.use_config("[palette]\nname = vice.ini\n");
        if (palette_list_count == 0)  // the catalogue is built once per process
            scan_palette_files();
        show_main_panel();
    }

    // Opens a panel, moved aside by dx so that the main panel stays reachable; returns its window id.
    static int open_panel(int dx = 0)
    {
        choose("Configuration", "Show panel");
        // Moves the new panel dx to the right and 300 down, off the main panel's menus.
        drag_top_window(dx, 300);
        play();
        EXPECT_EQ(top_window().title, "Configuration Panel");
        return top_window_id();
    }

    // Chooses the reset and answers what it shows; returns the windows noted on top.
    static std::vector<WindowText> reset(std::vector<Answer> answers)
    {
        // Filled by note_and_answer as each answer is used, then returned once play() has run the
        // script.
        std::vector<WindowText> seen;
        choose("Configuration", "Reset settings (if something went wrong)");
        note_and_answer(std::move(answers), &seen);
        play();
        return seen;
    }
};

TEST_F(ConfigPanel, ListsTheCatalogueInItsFrameEachRowReadingFileAndDescription)
{
    // The row checks below need at least one catalogue entry.
    ASSERT_GT(palette_list_count, 0);
    open_panel();
    EXPECT_NE(CguiFindObject("Palettes"), 0) << "the tab";
    const int save = CguiFindObject("Save");
    ASSERT_NE(save, 0);
    EXPECT_EQ(gui::instance()->find(save)->tooltip, "Closes window and saves settings");

    const int heading = CguiFindObject(" filename : description");
    ASSERT_NE(heading, 0);
    const gui::Container *frame = gui::instance()->find(heading)->parent();
    ASSERT_NE(dynamic_cast<const gui::Frame *>(frame), nullptr);
    const Box frame_box = box_of(frame->id());
    // A strip of one text line plus 4 pixels at the frame's top, where its title is drawn.
    const Box frame_top{frame_box.x, frame_box.y, frame_box.w, text_height(font) + 4};
    EXPECT_TRUE(text_drawn(frame_top, "Available palettes", gui::style.text));

    const auto &children = frame->children();
    // The heading comes first, then three children per entry: description, separator and file.
    // Entry 1 takes children 1, 2 and 3, and entry 2 takes 4, 5 and 6.
    ASSERT_EQ(children.size(), 1u + 3u * palette_list_count);
    EXPECT_EQ(children[0]->id(), heading);
    int row_top = box_of(heading).bottom();
    for (int i = 1; i <= palette_list_count; ++i) {
        SCOPED_TRACE(palette_list_files[i]);
        const gui::Object &description = *children[3 * i - 2], &separator = *children[3 * i - 1],
                          &file = *children[3 * i];
        EXPECT_EQ(description.text(), palette_list_descriptions[i]);
        EXPECT_EQ(separator.text(), " : ");
        EXPECT_EQ(file.text(), palette_list_files[i]);
        const Box d = box_of(description.id()), s = box_of(separator.id()), f = box_of(file.id());
        // The file is drawn left of the separator, which is left of the description, although the
        // description comes first among the children.
        EXPECT_LE(f.right(), s.x);
        EXPECT_LE(s.right(), d.x);
        EXPECT_EQ(f.y, s.y);
        EXPECT_EQ(s.y, d.y);
        // Each row starts at or below the bottom of the previous one, so the rows follow catalogue
        // order down the frame.
        EXPECT_GE(f.y, row_top) << "rows in catalogue order";
        EXPECT_EQ(f.x, box_of(heading).x) << "each row at the frame's left margin";
        row_top = f.bottom();
    }
    const Box filename = box_of(object_in_window(top_window_id(), "Filename"));
    EXPECT_GE(filename.y, frame_box.bottom()) << "the box below the frame";
}

TEST_F(ConfigPanel, ShowsTheStoredNameOrErrorWithoutOne)
{
    // A missing or empty name shows "ERROR!". A longer name is cut to its first twelve characters,
    // so "a_much_longer_name.ini" becomes "a_much_longe".
    const struct Case {
        const char *config;
        const char *shown;
    } cases[] = {
        {"[palette]\nname = pepto.ini\n", "pepto.ini"},
        {"", "ERROR!"},
        {"[palette]\nname =\n", "ERROR!"},
        {"[palette]\nname = a_much_longer_name.ini\n", "a_much_longe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        folder.use_config(c.config);
        const int panel = open_panel();
        EXPECT_EQ(filename_box(), c.shown);
        // selected_palette holds the same text as the box.
        EXPECT_STREQ(selected_palette, c.shown);
        EXPECT_TRUE(text_drawn(box_of(object_in_window(panel, "Filename")), c.shown, gui::style.text));
        // Save closes the panel, so each case opens a fresh one.
        click_on("Save");
        play();
    }
}

TEST_F(ConfigPanel, TheBoxTakesTwelveCharactersAtMost)
{
    edit_filename(open_panel());
    // "vice.ini" is 8 characters, so only "abcd" fits before the twelve-character limit. "efgh" is
    // dropped.
    CguiScriptText("abcdefgh");
    play();
    EXPECT_EQ(filename_box(), "vice.iniabcd");
}

TEST_F(ConfigPanel, AClickOnTheTabLabelBringsBackTheStoredName)
{
    const int panel = open_panel();
    edit_filename(panel);
    erase(8);
    CguiScriptText("typed");
    // Checked inside the script, after typing and before the tab click restores the name.
    CguiScriptCall([] { EXPECT_EQ(filename_box(), "typed"); });
    click_on("Palettes");
    play();
    EXPECT_EQ(filename_box(), "vice.ini");
    click_on("Save");
    play();
    EXPECT_EQ(saved_palette_name(), "vice.ini");
}

TEST_F(ConfigPanel, EscWhileEditingPutsBackTheText)
{
    edit_filename(open_panel());
    // Erasing three characters leaves "vice.", then "zz" is typed.
    erase(3);
    CguiScriptText("zz");
    CguiScriptCall([] { EXPECT_EQ(filename_box(), "vice.zz"); });
    CguiScriptKey(KEY_ESC, 27);
    play();
    EXPECT_EQ(filename_box(), "vice.ini");
}

TEST_F(ConfigPanel, SaveWritesTheNameToConfigIniAtOnceAndClosesThePanel)
{
    const struct Case {
        const char *why;
        int erased;
        const char *typed;
        const char *saved;
    } cases[] = {
        {"a new name", 8, "greys.ini", "greys.ini"},
        {"the name unchanged", 0, "", "vice.ini"},
        {"an empty text removes the entry", 8, "", "(none)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        folder.use_config("[palette]\nname = vice.ini\n");
        fs::remove("config.ini");  // held in memory only, until the panel writes it
        open_panel();
        save_with_filename(c.erased, c.typed);
        EXPECT_EQ(saved_palette_name(), c.saved);
        // The panel has closed and only the main panel remains.
        EXPECT_EQ(window_titles(), std::vector<std::string>{"ZORPA main panel"});
    }
    open_panel();
    EXPECT_EQ(filename_box(), "ERROR!") << "after the entry was removed";
}

TEST_F(ConfigPanel, ASaveOnAFullDiskKeepsConfigIniWholeAndSaysWhy)
{
    SKIP_WITHOUT_PRIVATE_MOUNTS();
    const TestMount disk = TestMount::small_disk("disk");
    // The stored content includes a second section, so a partial rewrite would show as a
    // difference.
    const std::string stored = "[palette]\nname = vice.ini\n\n[File-manager]\nShow-preview = 1\n";
    write_file("disk/config.ini", stored);
    storage::use_settings_file("disk/config.ini");
    // Fills the small disk before the Save, so writing the settings must fail.
    fill_disk("disk");
    open_panel();
    std::vector<WindowText> seen;
    edit_filename(top_window_id());
    erase(8);
    CguiScriptText("greys.ini");
    // The Save click and the answer are queued inside one call. The message window is then noted
    // after the Save that caused it.
    CguiScriptCall([&seen] {
        click_on("Save");
        note_and_answer({[] { click_on("~Ok"); }}, &seen);
    });
    play();
    EXPECT_EQ(seen,
              (std::vector<WindowText>{{"Message", {"Did not save the settings: the disk is full", "~Ok"}},
                                       main_panel_window}));
    // The file on disk is byte for byte what it was before the failed Save.
    EXPECT_EQ(read_file("disk/config.ini"), stored);
    std::vector<std::string> left;
    for (const fs::directory_entry &entry : fs::directory_iterator("disk"))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // Only config.ini and the filler remain, so the failed Save left no other file on the disk.
    EXPECT_EQ(left, (std::vector<std::string>{"config.ini", "filler"}));
}

TEST_F(ConfigPanel, TheSavedPaletteAppliesToTheNextDecode)
{
    copy_data_file("zorpa.qel");
    open_panel();
    save_with_filename(8, "greys.ini");
    // The picture is loaded and freed at once. Only palette_description, set during the decode
    // from the saved greys.ini, is checked.
    destroy_bitmap(load_hires_picture("zorpa.qel"));
    EXPECT_STREQ(palette_description, "Built-in palette in grey levels");
}

TEST_F(ConfigPanel, ResetAnsweredNoLeavesConfigIni)
{
    // Both ways of answering No: a click and the hot key "n".
    for (const NamedAnswer &c : click_or_hot_key("~No", "n")) {
        SCOPED_TRACE(c.how);
        const std::string before = read_file("config.ini");
        EXPECT_EQ(reset({c.answer}), (std::vector<WindowText>{sure_requester, main_panel_window}));
        EXPECT_TRUE(fs::exists("config.ini"));
        EXPECT_EQ(read_file("config.ini"), before);
    }
}

TEST_F(ConfigPanel, ResetAnsweredYesDeletesConfigIniAndSaysSo)
{
    const Answer yes = [] { click_on("Yes"); };
    // Typing "o", the hot key of "~OK", answers the second requester.
    const Answer ok = [] { CguiScriptText("o"); };
    EXPECT_EQ(reset({yes, ok}), (std::vector<WindowText>{sure_requester, reset_done, main_panel_window}));
    EXPECT_FALSE(fs::exists("config.ini"));
    // A second reset finds no config.ini yet shows the same two requesters.
    EXPECT_EQ(reset({yes, [] { click_on("~OK"); }}),
              (std::vector<WindowText>{sure_requester, reset_done, main_panel_window}))
        << "without a config.ini";

    // The settings held in memory stay until ./config.ini is read again; a Save writes them back.
    open_panel();
    // The settings held in memory survive the deletion, so the box still shows vice.ini.
    EXPECT_EQ(filename_box(), "vice.ini");
    click_on("Save");
    play();
    EXPECT_EQ(saved_palette_name(), "vice.ini");
}

TEST_F(ConfigPanel, EveryPanelKeepsTheBufferOfItsOwnBoxWhileEarlierOnesAreReleased)
{
    const int first = open_panel();
    // The second panel opens 400 pixels further right, so both panels can be reached.
    const int second = open_panel(400);
    edit_filename(second);
    erase(8);
    CguiScriptText("second");
    play();
    std::size_t heap_after_warm_up = 0;
    // Each tab click builds the first panel's page again. Heap use is sampled after 200 clicks, so
    // the growth covers the last 1800 builds.
    for (int click = 1; click <= 2000; ++click) {
        const Box tab = box_of(object_in_window(first, "Palettes"));
        CguiScriptClick(tab.cx(), tab.cy());
        play();
        if (click == 200)
            heap_after_warm_up = heap_in_use();
    }
    const long growth = static_cast<long>(heap_in_use()) - static_cast<long>(heap_after_warm_up);
    // The bound is 13 bytes per build, 23400 bytes over 1800 builds. That is twelve characters
    // plus a terminator, the size of one box text kept on each build.
    EXPECT_LT(growth, 1800L * 13) << "the heap grew by " << growth << " bytes over 1800 builds";

    // The first panel's box, built last, is compared with selected_palette itself. The second
    // panel's box is compared by its text.
    EXPECT_EQ(edit_box_in(first)->buffer(), selected_palette) << "the box built last";
    EXPECT_STREQ(edit_box_in(second)->buffer(), "second") << "the other panel's box keeps its text";
    edit_filename(second);
    CguiScriptText("!");
    play();
    EXPECT_STREQ(edit_box_in(second)->buffer(), "second!");
    edit_filename(first);
    erase(8);
    CguiScriptText("first");
    // The click goes to the Save of the first panel, found by its window id rather than by the
    // window on top.
    CguiScriptCall([first] {
        const Box save = box_of(object_in_window(first, "Save"));
        CguiScriptClick(save.cx(), save.cy());
    });
    play();
    EXPECT_EQ(saved_palette_name(), "first");
    // Each of twenty panels is opened and closed by its own Save. Only the second panel and the
    // main panel remain.
    for (int panel = 0; panel < 20; ++panel) {
        open_panel();
        click_on("Palettes");
        click_on("Save");
        play();
    }
    std::vector<std::string> titles = window_titles();
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Configuration Panel", "ZORPA main panel"}));
}

TEST_F(ConfigPanel, SaveStoresTheTextOfItsOwnPanelWhenAnotherWasBuiltLater)
{
    const int first = open_panel();
    const int second = open_panel(400);
    edit_filename(second);
    erase(8);
    CguiScriptText("pepto.ini");
    // Rebuilding the first panel's page comes after the typing in the second, so the first panel's
    // box is the one built last.
    CguiScriptCall([first] {
        const Box tab = box_of(object_in_window(first, "Palettes"));
        CguiScriptClick(tab.cx(), tab.cy());
    });
    play();
    ASSERT_EQ(edit_box_in(first)->buffer(), selected_palette) << "the first panel's page was built last";
    CguiScriptCall([second] {
        const Box save = box_of(object_in_window(second, "Save"));
        CguiScriptClick(save.cx(), save.cy());
    });
    play();
    // The second panel's Save stores the text of its own box, even though another box was built
    // later.
    EXPECT_EQ(saved_palette_name(), "pepto.ini") << "what the user typed in the panel saved";
}

}  // namespace
