/*
 * Opens the file manager on a scratch folder through the scripted input and checks what it lists,
 * which row has the focus and which folder it shows after keys, clicks, double clicks and its
 * buttons. Folders come before files in each listing. With flag 1, datafiles are listed and opened
 * like folders, and their inner objects are shown under a path joined with #. Handlers and icons
 * come from RegisterFileType and RegisterImage, and the last tests check how the manager calls and
 * draws them.
 */
#include "support/browser_fixture.h"
#include "support/datafile_writer.h"

#include <allegro.h>

#include <filesystem>

#include "gui/draw.h"
#include "gui/files/file_types.h"
#include "gui/instance.h"
#include "gui/window.h"

namespace {

class FileManagerTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        make_folder_at(folder / "album");
        write_file(folder / "album/inside.qel", "x");
        write_file(folder / "b.txt", "bb");
        write_file(folder / "pic.qel", "picture");
    }
    // ".." then album, config.ini, b.txt, pic.qel
    void open(int flags = 0) { FileManager("FILE MANAGER", flags); }
};

using Names = std::vector<std::string>;

TEST_F(FileManagerTest, OpensFloatingOnTheCurrentFolderWithTheListFocused)
{
    open();
    EXPECT_TRUE(shows("FILE MANAGER"));
    EXPECT_EQ(shown_path(), folder.path());
    EXPECT_TRUE(shows(folder.path().c_str())) << "the folder's path stands above the list";
    EXPECT_EQ(listed_names(), (Names{"..", "album", "b.txt", "config.ini", "pic.qel"}));
    EXPECT_EQ(focused_name(), "..");
    // The window just opened is the last in the instance's list.
    gui::Window *window = gui::instance()->windows.back().get();
    EXPECT_FALSE(window->modal());
    // A scancode with no character; play() delivers it before the focus is checked again.
    CguiScriptKey(KEY_DOWN, 0);
    play();
    EXPECT_EQ(focused_name(), "album") << "keys go to the list from the start";
}

TEST_F(FileManagerTest, TheCloseBoxClosesIt)
{
    open();
    // The close box is clicked at its centre.
    gui::Rect box = gui::instance()->windows.back()->close_box();
    ASSERT_FALSE(box.empty());
    CguiScriptClick(box.x + box.w / 2, box.y + box.h / 2);
    play();
    EXPECT_EQ(CguiWindowCount(), 0);
}

TEST_F(FileManagerTest, KeysMoveTheFocusAndOpenFolders)
{
    open();
    // Each step is played on its own and checked. In this short list, PgDn and PgUp reach the last
    // and first rows. Enter on album opens it with .. focused, and Backspace goes back up with
    // album focused.
    struct Step {
        int scancode;
        const char *focused;
        const char *path;  // relative to the scratch folder
    } steps[] = {
        {KEY_END, "pic.qel", ""},     {KEY_HOME, "..", ""},        {KEY_DOWN, "album", ""},
        {KEY_PGDN, "pic.qel", ""},    {KEY_UP, "config.ini", ""},  {KEY_PGUP, "..", ""},
        {KEY_DOWN, "album", ""},      {KEY_ENTER, "..", "/album"}, {KEY_END, "inside.qel", "/album"},
        {KEY_BACKSPACE, "album", ""},
    };
    for (const Step &step : steps) {
        // Only Enter gets a character, the carriage return.
        CguiScriptKey(step.scancode, step.scancode == KEY_ENTER ? '\r' : 0);
        play();
        EXPECT_EQ(focused_name(), step.focused) << "after key " << step.scancode;
        EXPECT_EQ(shown_path(), folder.path() + step.path) << "after key " << step.scancode;
    }
}

TEST_F(FileManagerTest, TheMouseFocusesOpensAndGoesUp)
{
    open();
    click_row(2);
    play();
    EXPECT_EQ(focused_name(), "b.txt");
    double_click_row(1);
    play();
    EXPECT_EQ(shown_path(), folder / "album");
    double_click_row(0);
    play();
    EXPECT_EQ(shown_path(), folder.path());
    EXPECT_EQ(focused_name(), "album") << "back up, the folder left is focused";
    double_click_row(1);
    // After entering album again, the up button, found by its text #updir, goes back just as ..
    // does.
    click_on("#updir");
    play();
    EXPECT_EQ(shown_path(), folder.path());
}

TEST_F(FileManagerTest, ActivatingAFileRunsItsTypesHandlerOrNothing)
{
    static std::vector<std::string> handled;
    handled.clear();
    int data = 0;
    // The handler records 1 or 0 for whether it got the data pointer, then the path. A single
    // entry therefore means it ran once, for pic.qel only, with &data.
    RegisterFileType(
        "qel", [](void *d, char *path) { handled.push_back(std::to_string(d != nullptr) + path); }, &data,
        "Show it", "", "C64 picture file", nullptr);
    open();
    double_click_row(4);  // pic.qel
    double_click_row(2);  // b.txt: no type
    play();
    EXPECT_EQ(handled, Names{"1" + folder / "pic.qel"});
    // Activating a file leaves the folder shown unchanged.
    EXPECT_EQ(shown_path(), folder.path());
}

TEST_F(FileManagerTest, DatafilesOpenLikeFoldersOnlyWithFlagOne)
{
    DatafileWriter()
        .data("notes", "n")
        .nested("SUB", DatafileWriter().data("deep", "d"))
        .save(folder / "res.dat");
    // With flag 0, res.dat sorts among the files; with flag 1 it comes right after album, among
    // the folders.
    open(0);
    EXPECT_EQ(listed_names(), (Names{"..", "album", "b.txt", "config.ini", "pic.qel", "res.dat"}));
    // Only the second manager stays open for the checks that follow.
    CloseWin(nullptr);
    open(1);
    EXPECT_EQ(listed_names(), (Names{"..", "album", "res.dat", "b.txt", "config.ini", "pic.qel"}));
    double_click_row(2);
    play();
    EXPECT_EQ(shown_path(), folder / "res.dat");
    // Inside the datafile, the nested SUB is listed before notes, as folders are.
    EXPECT_EQ(listed_names(), (Names{"..", "SUB", "notes"}));
    double_click_row(1);
    play();
    EXPECT_EQ(shown_path(), folder / "res.dat#SUB");
    EXPECT_EQ(listed_names(), (Names{"..", "deep"}));
    // 8 is the character Backspace sends. Two presses climb from SUB to res.dat and then to the
    // folder, where res.dat is focused.
    CguiScriptKey(KEY_BACKSPACE, 8);
    CguiScriptKey(KEY_BACKSPACE, 8);
    play();
    EXPECT_EQ(shown_path(), folder.path());
    EXPECT_EQ(focused_name(), "res.dat");
}

TEST_F(FileManagerTest, SeveralFileManagersAreIndependent)
{
    open();
    gui::files::FileView *first = top_view();
    open();
    double_click_row(1);
    play();
    EXPECT_EQ(shown_path(), folder / "album");
    // The first window keeps its own location while the second moves into album.
    EXPECT_EQ(location_path(first->location()), folder.path());
    EXPECT_EQ(CguiWindowCount(), 2);
}

TEST_F(FileManagerTest, AFolderThatCannotBeListedShowsWhyAndTheWayBack)
{
    open();
    // Removed after the listing, so entering it fails.
    std::filesystem::remove_all(folder / "album");
    double_click_row(1);
    play();
    // Only .. is left, as the way back.
    EXPECT_EQ(listed_names(), Names{".."});
    EXPECT_TRUE(shows(("Cannot read " + folder / "album: No such file or directory").c_str()));
    double_click_row(0);
    play();
    EXPECT_EQ(listed_names(), (Names{"..", "b.txt", "config.ini", "pic.qel"}));
}

TEST_F(FileManagerTest, TheButtonsMakeAFolderAndADatafileAndFocusThem)
{
    open();
    click_on("#makedir");
    play();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "New folder"));
    EXPECT_EQ(focused_name(), "New folder");
    // Two makedir clicks give New folder and New folder 2, the first free names; the datafile that
    // mkdatadir makes then takes the focus.
    click_on("#makedir");
    click_on("#mkdatadir");
    play();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "New folder 2"));
    EXPECT_EQ(focused_name(), "New datafile.dat");
    DATAFILE *made = load_datafile((folder / "New datafile.dat").c_str());
    ASSERT_NE(made, nullptr);
    // A first entry of DAT_END means the new datafile holds no objects.
    EXPECT_EQ(made[0].type, DAT_END);
    unload_datafile(made);
}

TEST_F(FileManagerTest, RowsShowTheIconsByName)
{
    RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", nullptr);
    BITMAP *cbm = create_bitmap(16, 16);
    clear_to_color(cbm, makecol(1, 2, 3));
    open();
    // Samples the pixel eight pixels into the row, in the icon cell, halfway down.
    auto colour_at = [](Box r) { return getpixel(screen, r.x + 8, r.y + r.h / 2); };
    gui::redraw();
    // Row 4 is pic.qel. Its icon cell is drawn while no image has the name cbmicon.
    int before = colour_at(row_box(4));
    RegisterImage(cbm, "cbmicon", IMAGE_BMP, 0);
    // Invalidated so the next redraw draws the rows anew.
    top_view()->invalidate();
    gui::redraw();
    EXPECT_NE(before, makecol(1, 2, 3)) << "an empty icon cell while no image has the name";
    EXPECT_EQ(colour_at(row_box(4)), makecol(1, 2, 3));
    EXPECT_EQ(colour_at(row_box(2)), before) << "a file of no type has no icon";
    DeInitCgui();
    destroy_bitmap(cbm);
}

}  // namespace
