// Menu bars, drop-downs and pop-up menus: built afresh at each opening, chosen by mouse or keyboard.
#include <allegro.h>

#include <string>
#include <vector>

#include "gui/menu.h"
#include "support/headless_fixture.h"

namespace {

// builds counts runs of the File builder; chosen logs each entry chosen; menus_open_at_callback
// holds the menu count seen inside the last callback, -1 until one runs.
int builds;
std::vector<std::string> chosen;
int menus_open_at_callback;

// The callback data is the entry's own label as a C string.
void note(void *data)
{
    chosen.push_back(static_cast<const char *>(data));
    menus_open_at_callback = CguiMenuCount();
}

// Runs at every opening of the File drop-down; the check fails if entries from an earlier opening
// are still present.
void file_menu(void *)
{
    ++builds;
    EXPECT_EQ(CguiFindObject("Open"), 0) << "the drop-down was not empty";
    MkMenuItem(0, "Open", "", note, const_cast<char *>("Open"));
    MkGroove();
    // The third argument is only text drawn at the right of the entry; the shortcut test shows
    // pressing those keys chooses nothing.
    MkMenuItem(0, "Quit", "ctrl+alt+end", note, const_cast<char *>("Quit"));
}

void help_menu(void *) { MkMenuItem(0, "About", "", note, const_cast<char *>("About")); }

void more_menu(void *) { MkMenuItem(0, "Deeper", "", note, const_cast<char *>("Deeper")); }

// With first argument 1, "More" opens a further drop-down built by more_menu rather than being a
// choice itself.
void nested_menu(void *) { MkMenuItem(1, "More", "", more_menu, nullptr); }

class Menus : public Headless {
protected:
    // Resets the shared counters and log, which the callbacks fill across tests.
    void SetUp() override
    {
        Headless::SetUp();
        builds = 0;
        chosen.clear();
        menus_open_at_callback = -1;
    }

    // A window at the top-left holding a menu bar, inside a framed container when framed.
    void panel(bool framed = false)
    {
        MkDialogue(ADAPTIVE, "Panel", W_NOMOVE);
        // An unmovable window at (1, 1) keeps the menu bar near the screen's top-left, far from
        // the spot the click-outside test presses.
        SetWindowPosition(1, 1);
        // The framed variant puts the menu bar inside a framed container, to show the same
        // behaviour there.
        if (framed)
            StartContainer(LEFT, ADAPTIVE, "", W_FRAME);
        MkMenuBar();
        MkMenuBarItem("File", file_menu, nullptr);
        MkMenuBarItem("Help", help_menu, nullptr);
        MkMenuBarItem("Nested", nested_menu, nullptr);
        EndMenuBar();
        if (framed)
            EndContainer();
        DisplayWin();
    }
};

TEST_F(Menus, TheBuilderRunsOnAFreshDropDownAtEveryOpening)
{
    panel();
    for (int i = 0; i < 3; ++i) {
        click_on("File");
        CguiScriptCall([] {
            EXPECT_EQ(CguiMenuCount(), 1);
            EXPECT_NE(CguiFindObject("Quit"), 0);
        });
        // A second click on the bar item closes its drop-down, so the next round opens, and
        // builds, it afresh.
        click_on("File");  // closes it again
        CguiScriptCall([] { EXPECT_EQ(CguiMenuCount(), 0); });
    }
    play();
    EXPECT_EQ(builds, 3);
}

TEST_F(Menus, ChoosingAnEntryClosesTheDropDownThenCallsTheCallback)
{
    for (bool framed : {false, true}) {
        chosen.clear();
        panel(framed);
        click_on("File");
        click_on("Quit");
        play();
        ASSERT_EQ(chosen, std::vector<std::string>{"Quit"}) << "framed " << framed;
        // 0 menus open inside the callback: the drop-down is closed before the callback is called.
        EXPECT_EQ(menus_open_at_callback, 0);
        CloseWin(nullptr);
    }
}

TEST_F(Menus, TheShortcutTextStandsRightAlignedAndBindsNothing)
{
    panel();
    click_on("File");
    play();
    Box quit = box_of("Quit"), open = box_of("Open");
    int shortcut_w = text_length(font, "ctrl+alt+end");
    // The area where the shortcut should stand: as wide as its text, ending one menu padding in
    // from the entry's right edge.
    Box right{quit.right() - gui::style.menu_pad_x - shortcut_w, quit.y, shortcut_w, quit.h};
    // More than 20 text pixels in that area show the shortcut is drawn there.
    EXPECT_GT(count_colour(right, gui::style.text), 20);
    // Nothing stands at that place on the entry without a shortcut.
    EXPECT_EQ(count_colour({right.x, open.y, right.w, open.h}, gui::style.text), 0);
    CguiScriptKey(KEY_ESC, 27);
    // Esc closes the drop-down first, so the shortcut keys reach no open menu and must choose
    // nothing.
    CguiScriptKey(KEY_END, 0, KB_CTRL_FLAG | KB_ALT_FLAG);
    play();
    EXPECT_TRUE(chosen.empty());
}

TEST_F(Menus, ArrowsMoveOverSeparatorsEnterChoosesEscCloses)
{
    panel();
    click_on("File");
    CguiScriptKey(KEY_DOWN, 0);
    // The second Down skips the groove and lands on Quit.
    CguiScriptKey(KEY_DOWN, 0);  // over the separator onto Quit
    CguiScriptKey(KEY_ENTER, '\r');
    click_on("File");
    CguiScriptKey(KEY_ESC, 27);
    CguiScriptCall([] { EXPECT_EQ(CguiMenuCount(), 0); });
    click_on("File");
    // Right leaves File's drop-down for the next bar item's, Help's.
    CguiScriptKey(KEY_RIGHT, 0);  // on to the Help drop-down
    CguiScriptKey(KEY_DOWN, 0);
    CguiScriptKey(KEY_ENTER, '\r');
    play();
    EXPECT_EQ(chosen, (std::vector<std::string>{"Quit", "About"}));
}

TEST_F(Menus, PressingOutsideClosesTheDropDownWithoutChoosing)
{
    panel();
    click_on("File");
    // A press at (600, 500), well away from the panel and drop-down near the top-left.
    CguiScriptClick(600, 500);
    CguiScriptCall([] { EXPECT_EQ(CguiMenuCount(), 0); });
    play();
    EXPECT_TRUE(chosen.empty());
    // Moving to another bar item while a drop-down is open switches to it.
    click_on("File");
    // The move is queued only once File's drop-down is open, and the check after it once the
    // pointer is over Help.
    CguiScriptCall([] {
        Box help = box_of("Help");
        CguiScriptMove(help.cx(), help.cy());
        CguiScriptCall([] { EXPECT_NE(CguiFindObject("About"), 0); });
    });
    play();
}

TEST_F(Menus, AnEntryWithSubOpensTheDropDownItsCallbackBuilds)
{
    panel();
    click_on("Nested");
    click_on("More");
    CguiScriptCall([] {
        // Both the Nested drop-down and the one "More" opened are open at once.
        EXPECT_EQ(CguiMenuCount(), 2);
        click_on("Deeper");
    });
    play();
    EXPECT_EQ(chosen, std::vector<std::string>{"Deeper"});
    // Choosing in the inner drop-down closes both.
    EXPECT_EQ(CguiMenuCount(), 0);
}

TEST_F(Menus, EntriesCanOnlyBeMadeInADropDown)
{
    MkDialogue(ADAPTIVE, "No menu", W_FLOATING);
    // Outside a drop-down's builder, entries, grooves and bar items are all refused with -1.
    EXPECT_EQ(MkMenuItem(0, "Stray", "", note, nullptr), -1);
    EXPECT_EQ(MkGroove(), -1);
    EXPECT_EQ(MkMenuBarItem("Stray", file_menu, nullptr), -1);
    DisplayWin();
}

TEST_F(Menus, APopUpMenuOpensAtThePointAndChoosesLikeADropDown)
{
    static std::string picked;
    picked.clear();
    MkDialogue(ADAPTIVE, "List", W_FLOATING);
    DisplayWin();
    // Opens a pop-up menu at (300, 200), built by the given callback just as a drop-down is.
    gui::open_popup(
        300, 200,
        [](void *) {
            MkMenuItem(
                0, "Copy file", "", [](void *) { picked = "copy"; }, nullptr);
            MkMenuItem(
                0, "Paste", "", [](void *) { picked = "paste"; }, nullptr);
        },
        nullptr);
    Box copy = box_of("Copy file");
    // The menu opens at the given point, so its first entry lies right of and below it.
    EXPECT_GE(copy.x, 300);
    EXPECT_GE(copy.y, 200);
    click_on("Paste");
    play();
    EXPECT_EQ(picked, "paste");
    EXPECT_EQ(CguiMenuCount(), 0);
}

}  // namespace
