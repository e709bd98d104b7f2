#include "browser_fixture.h"

#include <allegro.h>

#include <filesystem>

#include "gui/files/clipboard.h"
#include "gui/files/label_text.h"

namespace {

using gui::files::as_label;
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
        CguiScriptCall([entry] { click_on(entry); });
    }
    // Answers the requester that the previous step opens.
    void answer(const char *button)
    {
        CguiScriptCall([button] { click_on(button); });
    }
};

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
    RegisterFileType("qel", [](void *, char *) {}, nullptr, "Show it", "", "C64 picture file", nullptr);
    open();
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
        gui::files::shared_clipboard() = {c.clipboard ? folder / "b.txt" : "", false};
        right_click_row(c.row);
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
    answer("~Keep");
    play();
    EXPECT_EQ(read_file(folder / "album/pic.qel"), "older");
    choose(0, "Paste");
    answer("~Replace");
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
        EXPECT_TRUE(shows(as_label("Cannot paste the folder " + folder / "album into itself").c_str()));
        click_on("Close");
    });
    play();
    EXPECT_EQ(names_in(folder / "album"), Names{"inner"});
}

TEST_F(ContextMenuTest, DeleteAsksFirst)
{
    open();
    choose(4, "Delete");
    CguiScriptCall([] { EXPECT_TRUE(shows("Delete pic.qel?")); });
    answer("~No");
    play();
    EXPECT_TRUE(exists_at(folder / "pic.qel"));
    choose(4, "Delete");
    answer("~Yes");
    choose(1, "Delete");
    CguiScriptCall([] { EXPECT_TRUE(shows("Delete the folder album and everything in it?")); });
    answer("~Yes");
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
    CguiScriptKey(KEY_DEL, 127);
    answer("~Yes");
    play();
    EXPECT_FALSE(exists_at(folder / "b.txt"));
}

TEST_F(ContextMenuTest, NamesWithMarkupCharactersAreAskedAboutAsTheyAre)
{
    write_file(folder / "a_b~c#d|e", "");
    open();
    choose(2, "Delete");  // the first file
    CguiScriptCall([] { EXPECT_TRUE(shows("Delete a__b~~c##d|e?")); });
    answer("~Yes");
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
    EXPECT_TRUE(shows("Size: 7 bytes"));
    EXPECT_TRUE(shows("Type: C64 picture file"));
    click_on("Close");
    play();
    EXPECT_FALSE(shows("Type: C64 picture file"));
}

TEST_F(ContextMenuTest, ALongNameIsShownOnSeveralLinesWithinTheScreen)
{
    std::string name(250, 'n');
    write_file(folder / name, "");
    open();
    choose(4, "Properties");  // before pic.qel
    play();
    ASSERT_TRUE(shows(("Name: " + as_label(name)).c_str()));
    gui::Rect shown = rect_of(("Name: " + as_label(name)).c_str());
    EXPECT_LE(shown.w, 800);
    EXPECT_GT(shown.h, 4 * 8);
}

TEST_F(ContextMenuTest, TheTypesActionGetsTheFullPath)
{
    static std::string handled;
    handled.clear();
    RegisterFileType("qel", [](void *, char *path) { handled = path; }, nullptr, "Show it", "", "", nullptr);
    open();
    choose(4, "Show it");
    play();
    EXPECT_EQ(handled, folder / "pic.qel");
}

TEST_F(ContextMenuTest, AFileGoneSinceTheListingIsReportedNotCopied)
{
    open();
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
