// What the toolkit's own further parts (the file browser) build on: the list with its scroll bar,
// close boxes, pop-up menus, modal loops of their own, and a container emptied and refilled.
#include <allegro.h>

#include <string>
#include <vector>

#include "build.h"
#include "draw.h"
#include "support/headless_fixture.h"
#include "listbox.h"
#include "loop.h"
#include "menu.h"
#include "window.h"

namespace {

// Uses only the plain headless setup. The derived fixtures add their own windows.
class Extension : public Headless {};

// A floating window with a 200-pixel list showing 10 rows of 12 pixels out of 10000 entries. The
// callbacks record every index drawn, selected, activated or asked for a context menu.
class List : public Extension {
protected:
    static constexpr int rows = 10;
    static constexpr int row_h = 12;
    int total = 10000;
    std::vector<int> drawn, selected, activated, context;
    gui::ListBox *list = nullptr;
    int list_id = 0;

    void SetUp() override {
        Extension::SetUp();
        MkDialogue(ADAPTIVE, "Files", W_FLOATING);
        SetWindowPosition(100, 100);
        gui::ListRows of;
        // The row count is read through total at each call, so a test can change total and then
        // reload.
        of.count = [this] { return total; };
        of.draw = [this](BITMAP *bmp, int index, const gui::Rect &r, bool) {
            drawn.push_back(index);
            textprintf_ex(bmp, font, r.x, r.y + 2, makecol(0, 0, 0), -1, "entry %d", index);
        };
        of.selected = [this](int i) { selected.push_back(i); };
        of.activated = [this](int i) { activated.push_back(i); };
        of.context = [this](int i, int, int) { context.push_back(i); };
        auto box = std::make_unique<gui::ListBox>(gui::Pair{DOWNLEFT}, 200, rows, row_h, of);
        list = box.get();
        list_id = gui::add_object(std::move(box));
        DisplayWin();
        // Drawing during DisplayWin is forgotten, so each test sees only its own redraws.
        drawn.clear();
    }

    // Screen centre of the row shown at position row (from 0).
    std::pair<int, int> row_point(int row) {
        Box b = box_of(list_id);
        // Rows start 2 pixels below the box's top and the point is half a row down. For example,
        // row 3 gives y = b.y + 2 + 36 + 6 = b.y + 44.
        return {b.x + 50, b.y + 2 + row * row_h + row_h / 2};
    }
};

TEST_F(List, DrawsOnlyTheRowsInView) {
    list->invalidate();
    gui::redraw();
    // Only the 10 visible rows of the 10000 entries are drawn, from 0 to 9.
    ASSERT_EQ(drawn.size(), static_cast<size_t>(rows));
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), rows - 1);
}

TEST_F(List, KeysMoveTheSelectionAndScrollItIntoView) {
    auto [x, y] = row_point(0);
    CguiScriptClick(x, y);
    CguiScriptKey(KEY_DOWN, 0);
    CguiScriptKey(KEY_PGDN, 0);
    CguiScriptKey(KEY_END, 0);
    CguiScriptKey(KEY_ENTER, '\r');
    CguiScriptKey(KEY_HOME, 0);
    CguiScriptKey(KEY_UP, 0);   // already at the top: no move
    play();
    // Trace: the click selects 0 and Down gives 1. PgDn moves by a page of 10 rows to 11, End goes
    // to 9999 and Enter activates it. Home goes back to 0, and Up at the top reports nothing.
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 1 + rows, total - 1, 0}));
    EXPECT_EQ(activated, std::vector<int>{total - 1});
    drawn.clear();
    // Selecting far outside the view must scroll it into view, still drawing no more than a page
    // of rows.
    list->select(5000);
    gui::redraw();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 5000), drawn.end());
    EXPECT_LE(drawn.size(), static_cast<size_t>(rows));
}

TEST_F(List, ADoubleClickActivatesAndARightClickAsksForTheContextMenu) {
    auto [x, y] = row_point(3);
    // The double click on row 3 activates it, and the right press and release one row lower asks
    // for a menu for row 4.
    CguiScriptDoubleClick(x, y);
    CguiScriptMove(x, y + row_h);
    CguiScriptPress(2);
    CguiScriptRelease(2);
    // Two single clicks far apart in time are no double click.
    CguiScriptClick(x, y);
    CguiScriptWait(60);
    CguiScriptClick(x, y);
    play();
    EXPECT_EQ(activated, std::vector<int>{3});
    EXPECT_EQ(context, std::vector<int>{4});
}

TEST_F(List, TheScrollBarScrollsByArrowAndByPage) {
    Box b = box_of(list_id);
    // 7 pixels in from the right edge falls inside the scroll bar.
    int bar_x = b.right() - 7;
    CguiScriptClick(bar_x, b.bottom() - 5);   // the down arrow
    CguiScriptCall([this] {
        drawn.clear();
        list->invalidate();
        gui::redraw();
        // One step of the down arrow leaves row 1 at the top.
        EXPECT_EQ(drawn.front(), 1);
    });
    CguiScriptClick(bar_x, b.bottom() - 20);   // the track below the thumb
    play();
    drawn.clear();
    list->invalidate();
    gui::redraw();
    // A click on the track below the thumb pages down by the 10 visible rows, from 1 to 11.
    EXPECT_EQ(drawn.front(), 1 + rows);
    EXPECT_TRUE(selected.empty()) << "scrolling moved the selection";
}

TEST_F(List, ReloadKeepsTheSelectionWithinFewerRows) {
    list->select(50);
    total = 20;
    list->reload();
    // With only 20 entries, the selection at 50 is moved to the last row, 19. With none, nothing
    // is selected, shown as -1.
    EXPECT_EQ(list->selection(), 19);
    total = 0;
    list->reload();
    EXPECT_EQ(list->selection(), -1);
}

TEST_F(Extension, AWindowWithACloseBoxClosesWhenItIsClicked) {
    // The counter is static, so the close handler reaches it without capturing it.
    static int closed = 0;
    int win = MkDialogue(ADAPTIVE, "FILE MANAGER", W_FLOATING);
    SetWindowPosition(100, 100);
    AddTag(DOWNLEFT, "a window the user may close");
    // The window being built is reached through the toolkit instance, so its close handler can be
    // set before it is shown.
    auto *w = static_cast<gui::Window *>(gui::instance()->building.get());
    w->on_close = [win] {
        ++closed;
        gui::close_window(win);
    };
    DisplayWin();
    gui::Rect box = w->close_box();
    ASSERT_FALSE(box.empty());
    // More than 4 pixels of text colour inside the close box count as its cross being drawn.
    EXPECT_GT(count_colour({box.x, box.y, box.w, box.h}, gui::style.text), 4);   // the cross
    CguiScriptClick(box.x + box.w / 2, box.y + box.h / 2);
    play();
    EXPECT_EQ(closed, 1);
    // The handler closes the window itself, leaving none open.
    EXPECT_EQ(CguiWindowCount(), 0);
}

TEST_F(Extension, APopUpMenuOpensAtThePointAndChoosesLikeADropDown) {
    // The menu callbacks are captureless lambdas, so they reach the result through a static.
    static std::string chosen;
    chosen.clear();
    MkDialogue(ADAPTIVE, "List", W_FLOATING);
    DisplayWin();
    // The callback fills the pop-up with its items, and the pop-up opens with its top-left corner
    // at the given point or beyond it.
    gui::open_popup(300, 200, [](void *) {
        MkMenuItem(0, "Copy file", "", [](void *) { chosen = "copy"; }, nullptr);
        MkMenuItem(0, "Paste", "", [](void *) { chosen = "paste"; }, nullptr);
    }, nullptr);
    Box copy = box_of("Copy file");
    EXPECT_GE(copy.x, 300);
    EXPECT_GE(copy.y, 200);
    click_on("Paste");
    play();
    EXPECT_EQ(chosen, "paste");
    // Choosing an item closes the pop-up as well.
    EXPECT_EQ(CguiMenuCount(), 0);
}

TEST_F(Extension, ARunOfItsOwnServesAModalWindowUntilDone) {
    static bool done;
    done = false;
    // Runs from within the script, while play's event loop is already running, so run_modal is a
    // nested loop. The click queued on SAVE is served by that inner loop, which sets done and ends
    // it.
    CguiScriptCall([] {
        MkDialogue(ADAPTIVE, "Selector", 0);
        AddButton(DOWNLEFT, "SAVE", [](void *) { done = true; }, nullptr);
        DisplayWin();
        click_on("SAVE");
        EXPECT_TRUE(gui::run_modal([] { return done; }));
        CloseWin(nullptr);
    });
    play();
    EXPECT_TRUE(done);
    EXPECT_EQ(CguiWindowCount(), 0);
}

TEST_F(Extension, AContainerCanBeEmptiedAndFilledAgainAsThePreviewIs) {
    MkDialogue(ADAPTIVE, "Preview", W_FLOATING);
    SetWindowPosition(100, 100);
    int pane_id = StartContainer(DOWNLEFT, ADAPTIVE, "", 0);
    AddTag(DOWNLEFT, "old contents");
    EndContainer();
    DisplayWin();
    // The container is looked up by id once it is shown, then emptied as it stands.
    auto *pane = gui::instance()->find(pane_id)->as_container();
    pane->clear();
    {
        // While the scope lasts, new objects go into the pane rather than a window being built.
        gui::TargetScope scope(pane);
        StartContainer(LEFT, ADAPTIVE, "", W_FRAME);
        AddTag(DOWNLEFT, "Image");
        EndContainer();
        AddTag(DOWNLEFT, "Image type:");
    }
    // The window is laid out again for the new contents before they are drawn.
    pane->window()->relayout();
    gui::redraw();
    EXPECT_EQ(CguiFindObject("old contents"), 0);
    Box pane_box = box_of(pane_id), image = box_of("Image");
    EXPECT_GT(image.x, pane_box.x);
    EXPECT_GT(box_of("Image type:").y, image.bottom());
    // Once the scope has ended, the pane is no longer the place objects are added to, so the tag
    // is refused with -1.
    EXPECT_EQ(AddTag(DOWNLEFT, "stray"), -1) << "the pane stayed the container being built";
}

}  // namespace
