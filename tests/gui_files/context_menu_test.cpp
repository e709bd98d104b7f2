/*
 * Drives the file manager's row menu through the scripted input: a right click opens a row's menu,
 * an entry is clicked, and play() runs the queued steps in order. Checks that need a dialog or
 * menu still open are queued with CguiScriptCall between the steps, because by the time play()
 * returns the script has closed them. The first group covers copy, cut, paste, delete and
 * properties on a small tree. PasteTest adds a second tree for the replacement questions and for a
 * long paste with its progress window and Cancel button.
 */
#include "support/browser_fixture.h"

#include <allegro.h>

#include <filesystem>

#include "gui/files/clipboard.h"
#include "gui/files/label_text.h"
#include "gui/instance.h"

namespace {

using gui::files::as_label;
using gui::files::as_request;
using Names = std::vector<std::string>;

class ContextMenuTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        make_folder_at(folder / "album/inner");
        write_file(folder / "album/inner/deep.qel", "deep");
        write_file(folder / "b.txt", "bb");
        write_file(folder / "pic.qel", "picture");
    }
    // ".." album b.txt config.ini pic.qel
    void open(int flags = 0) { FileManager("FILE MANAGER", flags); }

    // Right-clicks the row, then chooses the entry of its menu.
    void choose(int row, const char *entry)
    {
        right_click_row(row);
        click_on(entry);
    }
};

// Lists which of the six entries are on screen now, always in this fixed order, so the expected
// lists below are written in that order too.
Names menu_entries()
{
    Names shown;
    for (const char *entry : {"Copy file", "Cut file", "Paste", "Delete", "Properties", "Show it"})
        if (shows(entry))
            shown.push_back(entry);
    return shown;
}

TEST_F(ContextMenuTest, TheMenuOffersWhatTheRowAndTheClipboardAllow)
{
    RegisterFileType(
        "qel", [](void *, char *) {}, nullptr, "Show it", "", "C64 picture file", nullptr);
    open();
    // Rows follow the listing in the class comment: 0 is .., 1 the album folder, 2 b.txt with no
    // type, and 4 pic.qel, whose registered type adds its action Show it. Paste appears only with
    // something on the clipboard, and .. offers nothing else.
    struct Case {
        int row;
        bool clipboard;
        Names entries;
    } cases[] = {
        {2, false, {"Copy file", "Cut file", "Delete", "Properties"}},
        {4, false, {"Copy file", "Cut file", "Delete", "Properties", "Show it"}},
        {4, true, {"Copy file", "Cut file", "Paste", "Delete", "Properties", "Show it"}},
        {1, true, {"Copy file", "Cut file", "Paste", "Delete", "Properties"}},
        {0, true, {"Paste"}},
    };
    for (const Case &c : cases) {
        // An empty path stands for an empty clipboard; otherwise b.txt is what there is to paste.
        gui::files::shared_clipboard() = {c.clipboard ? folder / "b.txt" : "", false};
        right_click_row(c.row);
        // The check runs while the menu is open. The Escape it queues then closes the menu before
        // the next case, which CguiMenuCount confirms.
        CguiScriptCall([&c] {
            EXPECT_EQ(menu_entries(), c.entries) << "row " << c.row;
            CguiScriptKey(KEY_ESC, 27);
        });
        play();
        EXPECT_EQ(CguiMenuCount(), 0);
    }
}

TEST_F(ContextMenuTest, CopyThenPasteInAnotherFolder)
{
    open();
    choose(4, "Copy file");
    double_click_row(1);
    // Row 0 is .. inside album; pasting from its menu puts the copy in the folder shown.
    choose(0, "Paste");
    play();
    EXPECT_EQ(read_file(folder / "album/pic.qel"), "picture");
    EXPECT_EQ(read_file(folder / "pic.qel"), "picture");
    EXPECT_EQ(shown_path(), folder / "album");
    EXPECT_EQ(focused_name(), "pic.qel") << "the pasted entry is focused";
}

TEST_F(ContextMenuTest, CutThenPasteMovesAFolderWithEverythingInIt)
{
    make_folder_at(folder / "target");
    open();
    choose(1, "Cut file");
    double_click_row(2);  // target: folders come first
    choose(0, "Paste");
    play();
    EXPECT_EQ(read_file(folder / "target/album/inner/deep.qel"), "deep");
    EXPECT_FALSE(exists_at(folder / "album"));
    // A cut is pasted once, so the clipboard is empty afterwards.
    EXPECT_EQ(gui::files::shared_clipboard().path, "");
}

TEST_F(ContextMenuTest, APasteOntoAnExistingNameAsksFirst)
{
    write_file(folder / "album/pic.qel", "older");
    open();
    choose(4, "Copy file");
    double_click_row(1);
    choose(0, "Paste");
    CguiScriptCall([] { EXPECT_TRUE(shows("~Replace")); });
    // Keep leaves the older file and keeps the clipboard, so the same paste can be chosen again
    // and answered Replace.
    click_on("~Keep");
    play();
    EXPECT_EQ(read_file(folder / "album/pic.qel"), "older");
    choose(0, "Paste");
    click_on("~Replace");
    play();
    EXPECT_EQ(read_file(folder / "album/pic.qel"), "picture");
}

TEST_F(ContextMenuTest, PastingAFolderIntoItselfIsRefusedWithAReason)
{
    open();
    choose(1, "Copy file");
    double_click_row(1);
    choose(0, "Paste");
    CguiScriptCall([this] {
        // as_label gives the message as the dialog's label text.
        EXPECT_TRUE(shows(as_label("Cannot paste the folder " + folder / "album into itself").c_str()));
        click_on("Close");
    });
    play();
    // Nothing was pasted: album still holds only inner.
    EXPECT_EQ(names_in(folder / "album"), Names{"inner"});
}

TEST_F(ContextMenuTest, DeleteAsksFirst)
{
    open();
    choose(4, "Delete");
    CguiScriptCall([] { EXPECT_TRUE(shows("Delete pic.qel?")); });
    click_on("~No");
    play();
    EXPECT_TRUE(exists_at(folder / "pic.qel"));
    choose(4, "Delete");
    click_on("~Yes");
    // Row 1 is still album after pic.qel is gone, since pic.qel came after it.
    choose(1, "Delete");
    CguiScriptCall([] { EXPECT_TRUE(shows("Delete the folder album and everything in it?")); });
    click_on("~Yes");
    play();
    EXPECT_FALSE(exists_at(folder / "pic.qel"));
    EXPECT_FALSE(exists_at(folder / "album"));
    EXPECT_EQ(listed_names(), (Names{"..", "b.txt", "config.ini"}));
    EXPECT_EQ(focused_name(), "b.txt") << "the focus stays on the deleted entry's row";
}

TEST_F(ContextMenuTest, TheDeleteKeyDeletesTheFocusedEntryAfterAsking)
{
    open();
    click_row(2);
    // 127 is the character the Delete key sends with its scancode.
    CguiScriptKey(KEY_DEL, 127);
    click_on("~Yes");
    play();
    EXPECT_FALSE(exists_at(folder / "b.txt"));
}

TEST_F(ContextMenuTest, NamesWithMarkupCharactersAreAskedAboutAsTheyAre)
{
    write_file(folder / "a_b~c#d|e", "");
    open();
    choose(2, "Delete");  // the first file
    // In the question, _, ~ and # are doubled while | stays single. Read through the label markup,
    // this gives the name as it is.
    CguiScriptCall([] { EXPECT_TRUE(shows("Delete a__b~~c##d|e?")); });
    click_on("~Yes");
    play();
    EXPECT_FALSE(exists_at(folder / "a_b~c#d|e"));
}

TEST_F(ContextMenuTest, PropertiesShowTheRegisteredTypesLabel)
{
    RegisterFileType("qel", nullptr, nullptr, "", "", "C64 picture file", nullptr);
    open();
    choose(4, "Properties");
    play();
    EXPECT_TRUE(shows("Properties"));
    EXPECT_TRUE(shows("Name: pic.qel"));
    // Seven bytes, because the file holds the word picture.
    EXPECT_TRUE(shows("Size: 7 bytes"));
    EXPECT_TRUE(shows("Type: C64 picture file"));
    click_on("Close");
    play();
    EXPECT_FALSE(shows("Type: C64 picture file"));
}

TEST_F(ContextMenuTest, ALongNameIsShownOnSeveralLinesWithinTheScreen)
{
    // A name of 250 n characters sorts before pic.qel, so the new file takes row 4 and pic.qel
    // moves down.
    std::string name(250, 'n');
    write_file(folder / name, "");
    open();
    choose(4, "Properties");  // before pic.qel
    play();
    ASSERT_TRUE(shows(("Name: " + as_label(name)).c_str()));
    Box shown = box_of(("Name: " + as_label(name)).c_str());
    // The label must wrap: no wider than 800 pixels and taller than four times eight pixels.
    EXPECT_LE(shown.w, 800);
    EXPECT_GT(shown.h, 4 * 8);
}

TEST_F(ContextMenuTest, TheTypesActionGetsTheFullPath)
{
    // Static so that the captureless lambda, passed where a function pointer is taken, can still
    // write to it. It is cleared in case the test runs more than once in a process.
    static std::string handled;
    handled.clear();
    RegisterFileType(
        "qel", [](void *, char *path) { handled = path; }, nullptr, "Show it", "", "", nullptr);
    open();
    choose(4, "Show it");
    play();
    EXPECT_EQ(handled, folder / "pic.qel");
}

TEST_F(ContextMenuTest, AFileGoneSinceTheListingIsReportedNotCopied)
{
    open();
    // Removed after the listing, so row 2 still shows b.txt and Properties meets a missing file.
    std::filesystem::remove(folder / "b.txt");
    choose(2, "Properties");
    CguiScriptCall([this] {
        EXPECT_TRUE(shows(as_label(folder / "b.txt: No such file or directory").c_str()));
        click_on("Close");
    });
    play();
    EXPECT_FALSE(shows("Properties"));
}

}  // namespace

namespace {

// The text of the progress window's line; empty without one.
std::string progress_text()
{
    // rfind from position 0 matches only at the start, so this finds the object whose text begins
    // with Pasting.
    const gui::Object *line =
        gui::find_object([](const gui::Object &object) { return object.text().rfind("Pasting ", 0) == 0; });
    return line ? line->text() : "";
}

class PasteTest : public ContextMenuTest {
protected:
    void SetUp() override
    {
        ContextMenuTest::SetUp();
        make_folder_at(folder / "work/picsdir");
        write_file(folder / "work/picsdir/one.qel", "one");
        make_folder_at(folder / "work/d/d");
        write_file(folder / "work/d/important.txt", "important");
        write_file(folder / "work/d/d/inner.txt", "inner");
        write_file(folder / "picsdir", "a file");
        open();
    }
    // ".." album work b.txt config.ini pic.qel picsdir; in work: ".." d picsdir

    // Copies album, with 4 MB in it, and pastes it in work, its progress shown from the start.
    void start_long_paste()
    {
        // Four MiB makes the copy long enough for its progress to be seen; with a zero delay the
        // window opens at once.
        write_file(folder / "album/big.qel", std::string(4 * 1024 * 1024, 'b'));
        top_view()->options().progress_delay_ms = 0;
        choose(1, "Copy file");
        // Row 2 is work. Row 0 inside it is .., whose menu pastes into work.
        double_click_row(2);
        choose(0, "Paste");
    }
};

TEST_F(PasteTest, ReplacingAFolderIsAskedAboutAsAFolder)
{
    // Row 6 is the file picsdir at the top, to be pasted onto the folder work/picsdir.
    choose(6, "Copy file");
    double_click_row(2);
    choose(0, "Paste");
    CguiScriptCall([this] {
        EXPECT_TRUE(shows(as_request("The folder " +
                                     folder / "work/picsdir exists already. Replace it and "
                                              "everything in it with the file " +
                                     folder / "picsdir?")
                              .c_str()));
    });
    click_on("~Keep");
    play();
    // Keep leaves work/picsdir as it was.
    EXPECT_EQ(names_in(folder / "work/picsdir"), Names{"one.qel"});
}

TEST_F(PasteTest, AFolderIsNotReplacedByAFolderInsideIt)
{
    double_click_row(2);
    double_click_row(1);  // work/d
    right_click_row(1);   // d/d
    click_on("Copy file");
    double_click_row(0);  // up to work
    // Row 0 is .. again, now inside work. Pasting d/d there meets work/d, the folder that holds
    // the copied one.
    right_click_row(0);
    click_on("Paste");
    CguiScriptCall([this] {
        EXPECT_TRUE(shows(as_request("Cannot replace the folder " + folder / "work/d with " +
                                     folder / "work/d/d, which is inside it")
                              .c_str()));
        click_on("Close");
    });
    play();
    EXPECT_EQ(read_file(folder / "work/d/important.txt"), "important");
    EXPECT_EQ(read_file(folder / "work/d/d/inner.txt"), "inner");
}

TEST_F(PasteTest, ALongPasteShowsItsProgressKeepsDrawingAndCanBeCancelled)
{
    start_long_paste();
    static std::string first;
    // Runs while the copy is under way and keeps the progress text in a static, so the next queued
    // check can compare against it.
    CguiScriptCall([this] {
        EXPECT_TRUE(shows("Paste")) << "a window of its own";
        EXPECT_EQ(top_view(), nullptr) << "the window on top is the progress window";
        EXPECT_EQ(names_in(folder / "work").size(), 3u) << "the copy is under way under a partial name";
        first = progress_text();
        EXPECT_EQ(first.rfind("Pasting album: ", 0), 0u) << first;
        EXPECT_NE(first.find(" of 4.0 MB"), std::string::npos) << first;
    });
    // Queued after the first check, this one sees a later moment of the same copy, so the text
    // must have moved on.
    CguiScriptCall([] {
        EXPECT_NE(progress_text(), first) << "the window follows the copy";
        Box cancel = box_of("~Cancel");
        EXPECT_EQ(getpixel(screen, cancel.x + 3, cancel.y + cancel.h / 2), makecol(212, 208, 200))
            << "the window is drawn while the copy goes on";
        click_on("~Cancel");
    });
    play();
    EXPECT_FALSE(shows("~Cancel"));
    EXPECT_EQ(names_in(folder / "work"), (Names{"d", "picsdir"})) << "the partial copy is removed";
    // A copy never touches its source, whether it is cancelled or not.
    EXPECT_EQ(names_in(folder / "album"), (Names{"big.qel", "inner"}));
    EXPECT_EQ(shown_path(), folder / "work");
}

TEST_F(PasteTest, ALongPasteThatRunsToItsEndClosesItsWindow)
{
    // With no Cancel queued, the copy runs to its end inside play().
    start_long_paste();
    play();
    EXPECT_FALSE(shows("~Cancel"));
    EXPECT_EQ(read_file(folder / "work/album/big.qel").size(), 4u * 1024 * 1024);
    EXPECT_EQ(names_in(folder / "work"), (Names{"album", "d", "picsdir"}));
    // The pasted folder gets the focus, just as the pasted file does in
    // CopyThenPasteInAnotherFolder.
    EXPECT_EQ(focused_name(), "album");
}

}  // namespace
