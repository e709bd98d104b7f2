// Windows: modal and floating, the window under the pointer, raising, dragging, CloseWin, close boxes,
// and a modal window served by a run of its own.
#include <allegro.h>

#include "gui/instance.h"
#include "gui/loop.h"
#include "gui/window.h"
#include "support/headless_fixture.h"

namespace {

// Indexed by the n given to window_with_button, through the pointer into ids; SetUp zeroes it.
int presses[4];

void count_press(void *data) { ++presses[*static_cast<int *>(data)]; }

int ids[4] = {0, 1, 2, 3};

// A window at x, y holding one button that counts its presses under number n.
int window_with_button(int x, int y, const char *title, const char *button, int n, int attr)
{
    int win = MkDialogue(ADAPTIVE, title, attr);
    SetWindowPosition(x, y);
    AddButton(DOWNLEFT, button, count_press, &ids[n]);
    DisplayWin();
    return win;
}

class Windows : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        std::fill(std::begin(presses), std::end(presses), 0);
    }
};

TEST_F(Windows, AModalWindowBlocksTheWindowsOpenedBeforeIt)
{
    window_with_button(50, 50, "Below", "Below", 0, W_FLOATING);
    // An attribute of 0 makes the window modal, so the earlier window's button must not count the
    // click.
    int modal = window_with_button(300, 300, "Modal", "Modal", 1, 0);
    click_on("Below");
    click_on("Modal");
    play();
    EXPECT_EQ(presses[0], 0);
    EXPECT_EQ(presses[1], 1);
    // Keys go past the blocked window too.
    CguiScriptKey(KEY_B, 'b');
    play();
    EXPECT_EQ(presses[0], 0);
    (void)modal;
    // With nullptr, this closes the modal window, the last one opened, after which Below takes
    // clicks again.
    CloseWin(nullptr);
    click_on("Below");
    play();
    EXPECT_EQ(presses[0], 1);
}

TEST_F(Windows, FloatingWindowsLeaveTheOthersUsable)
{
    window_with_button(50, 50, "Main", "Main", 0, W_NOMOVE);  // modal over the desktop only
    window_with_button(300, 300, "Floating", "Floating", 1, W_FLOATING);
    window_with_button(500, 100, "Another", "Another", 2, W_FLOATING);
    click_on("Main");
    click_on("Floating");
    click_on("Another");
    play();
    EXPECT_EQ(presses[0], 1);
    EXPECT_EQ(presses[1], 1);
    EXPECT_EQ(presses[2], 1);
}

TEST_F(Windows, TheWindowUnderThePointerTakesTheClickAndComesToTheTop)
{
    int lower =
        window_with_button(100, 100, "Lower window title", "Lower button with a long label", 0, W_FLOATING);
    int upper = window_with_button(110, 90, "Upper", "Upper", 1, W_FLOATING);
    Box u = box_of("Upper");
    CguiScriptClick(u.cx(), u.cy());
    play();
    EXPECT_EQ(presses[1], 1);
    EXPECT_EQ(presses[0], 0);
    // A point of the lower window's title bar that the upper window's body covers.
    Box up = box_of(upper);
    Box low = box_of(lower);
    // The point lies 4 pixels into the upper window and 12 below the lower window's top. The
    // assert places it inside the upper window's body, below its top 20 pixels. It shows the face
    // colour until the lower window is raised, then the lower window's title colour.
    int x = up.x + 4, y = low.y + 12;
    ASSERT_TRUE(up.x < x && x < up.right() && up.y + 20 <= y && y < up.bottom());
    EXPECT_TRUE(has_colour(x, y, gui::style.face));
    // This click lands on the lower window's title bar near its right end, outside the upper
    // window.
    CguiScriptClick(low.right() - 5, low.y + 8);
    play();
    EXPECT_TRUE(has_colour(x, y, gui::style.title_active)) << "the lower window was not raised";
}

TEST_F(Windows, TheTitleBarDragsTheWindowUnlessItCannotMove)
{
    struct Case {
        int attr;
        bool moves;
    } cases[] = {{W_FLOATING, true}, {W_FLOATING | W_NOMOVE, false}};
    for (const Case &c : cases) {
        int win = window_with_button(100, 100, "Drag me", "Button", 0, c.attr);
        Box before = box_of(win);
        // The press is 20 pixels in along the title bar. The pointer then moves in two steps to a
        // total of +100, +100, and a movable window shifts by exactly that offset.
        CguiScriptMove(before.x + 20, before.y + 8);
        CguiScriptPress(1);
        CguiScriptMove(before.x + 70, before.y + 48);
        CguiScriptMove(before.x + 120, before.y + 108);
        CguiScriptRelease(1);
        play();
        Box after = box_of(win);
        EXPECT_EQ(after.x, c.moves ? before.x + 100 : before.x);
        EXPECT_EQ(after.y, c.moves ? before.y + 100 : before.y);
        // What the screen shows follows: the title bar is where the window now is.
        EXPECT_TRUE(has_colour(after.x + 4, after.y + 8, gui::style.title_active));
        CloseWin(nullptr);
    }
}

TEST_F(Windows, ADraggedWindowKeepsItsTitleBarOnTheScreen)
{
    int win = window_with_button(100, 100, "Drag me", "Button", 0, W_FLOATING);
    Box before = box_of(win);
    CguiScriptMove(before.x + 20, before.y + 8);
    CguiScriptPress(1);
    // The drag aims at the bottom-right corner. The window is held so that its left edge stays
    // more than 20 pixels from the right side and its title bar fits above the bottom.
    CguiScriptMove(799, 599);
    CguiScriptRelease(1);
    play();
    Box after = box_of(win);
    EXPECT_LT(after.x, 800 - 20);
    EXPECT_LE(after.y, 600 - gui::style.title_height);
    EXPECT_TRUE(has_colour(after.x + 4, after.y + 8, gui::style.title_active));
}

TEST_F(Windows, CloseWinClosesTheWindowOfThePressedButton)
{
    // Both orders are run, so the closed window is the one holding the pressed button, not just
    // whichever is on top.
    for (int first : {0, 1}) {
        MkDialogue(ADAPTIVE, "One", W_FLOATING);
        SetWindowPosition(50, 50);
        AddButton(DOWNLEFT, "Close one", CloseWin, nullptr);
        DisplayWin();
        MkDialogue(ADAPTIVE, "Two", W_FLOATING);
        SetWindowPosition(400, 50);
        AddButton(DOWNLEFT, "Close two", CloseWin, nullptr);
        DisplayWin();
        click_on(first == 0 ? "Close one" : "Close two");
        play();
        EXPECT_EQ(CguiWindowCount(), 1);
        EXPECT_EQ(CguiFindObject(first == 0 ? "One" : "Two"), 0);
        EXPECT_NE(CguiFindObject(first == 0 ? "Two" : "One"), 0);
        CloseWin(nullptr);
        EXPECT_EQ(CguiWindowCount(), 0);
    }
}

TEST_F(Windows, TabMovesTheFocusAndEnterOrSpacePressesTheFocusedButton)
{
    MkDialogue(ADAPTIVE, "Keys", W_FLOATING);
    AddButton(DOWNLEFT, "Zero", count_press, &ids[0]);
    AddButton(RIGHT, "One", count_press, &ids[1]);
    DisplayWin();
    CguiScriptKey(KEY_ENTER, '\r');  // the first button has the focus from the start
    CguiScriptKey(KEY_TAB, '\t');
    CguiScriptKey(KEY_SPACE, ' ');
    CguiScriptKey(KEY_TAB, '\t', KB_SHIFT_FLAG);
    // Enter and the second Space press Zero, and the first Space presses One, giving counts of 2
    // and 1.
    CguiScriptKey(KEY_SPACE, ' ');
    play();
    EXPECT_EQ(presses[0], 2);
    EXPECT_EQ(presses[1], 1);
}

TEST_F(Windows, TheLoopDrawsOnlyWhatChanged)
{
    window_with_button(100, 100, "Still", "Still", 0, W_FLOATING);
    play();
    // Paint a mark on the desktop; a loop with nothing to do must leave it alone.
    putpixel(screen, 700, 500, makecol(1, 2, 3));
    // Twenty idle steps give the loop time to redraw if it wrongly did so.
    CguiScriptWait(20);
    play();
    EXPECT_TRUE(has_colour(700, 500, {1, 2, 3}));
}

TEST_F(Windows, AWindowWithACloseBoxClosesWhenItIsClicked)
{
    static int closed = 0;
    int win = MkDialogue(ADAPTIVE, "FILE MANAGER", W_FLOATING);
    SetWindowPosition(100, 100);
    AddTag(DOWNLEFT, "a window the user may close");
    // building holds the window between MkDialogue and DisplayWin, so on_close is set before the
    // window is shown. The handler closes the window itself through close_window.
    auto *w = static_cast<gui::Window *>(gui::instance()->building.get());
    w->on_close = [win] {
        ++closed;
        gui::close_window(win);
    };
    DisplayWin();
    gui::Rect box = w->close_box();
    ASSERT_FALSE(box.empty());
    // More than four pixels of the text colour inside the box means the cross is drawn.
    EXPECT_GT(count_colour({box.x, box.y, box.w, box.h}, gui::style.text), 4);  // the cross
    CguiScriptClick(box.x + box.w / 2, box.y + box.h / 2);
    play();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CguiWindowCount(), 0);
}

TEST_F(Windows, ARunOfItsOwnServesAModalWindowUntilDone)
{
    static bool done;
    done = false;
    CguiScriptCall([] {
        MkDialogue(ADAPTIVE, "Selector", 0);
        AddButton(
            DOWNLEFT, "SAVE", [](void *) { done = true; }, nullptr);
        DisplayWin();
        // The click is queued first, so the nested loop in run_modal can play it. That loop ends
        // once the predicate sees done, and run_modal's result is expected to be true.
        click_on("SAVE");
        EXPECT_TRUE(gui::run_modal([] { return done; }));
        CloseWin(nullptr);
    });
    play();
    EXPECT_TRUE(done);
    EXPECT_EQ(CguiWindowCount(), 0);
}

}  // namespace
