// The list box that the file browser's lists build on: only the rows in view drawn, keys and clicks
// that select and activate, a right click for the context menu, its scroll bar, and reloading.
#include <allegro.h>

#include <algorithm>
#include <vector>

#include "gui/build.h"
#include "gui/draw.h"
#include "gui/listbox.h"
#include "support/headless_fixture.h"

namespace {

class List : public Headless {
protected:
    static constexpr int rows = 10;
    static constexpr int row_h = 12;
    int total = 10000;
    std::vector<int> drawn, selected, activated, context;
    gui::ListBox *list = nullptr;
    int list_id = 0;

    void SetUp() override
    {
        Headless::SetUp();
        MkDialogue(ADAPTIVE, "Files", W_FLOATING);
        SetWindowPosition(100, 100);
        gui::ListRows of;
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
        drawn.clear();
    }

    // Screen centre of the row shown at position row (from 0).
    std::pair<int, int> row_point(int row)
    {
        Box b = box_of(list_id);
        return {b.x + 50, b.y + 2 + row * row_h + row_h / 2};
    }
};

TEST_F(List, DrawsOnlyTheRowsInView)
{
    list->invalidate();
    gui::redraw();
    ASSERT_EQ(drawn.size(), static_cast<size_t>(rows));
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), rows - 1);
}

TEST_F(List, KeysMoveTheSelectionAndScrollItIntoView)
{
    auto [x, y] = row_point(0);
    CguiScriptClick(x, y);
    CguiScriptKey(KEY_DOWN, 0);
    CguiScriptKey(KEY_PGDN, 0);
    CguiScriptKey(KEY_END, 0);
    CguiScriptKey(KEY_ENTER, '\r');
    CguiScriptKey(KEY_HOME, 0);
    CguiScriptKey(KEY_UP, 0);  // already at the top: no move
    play();
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 1 + rows, total - 1, 0}));
    EXPECT_EQ(activated, std::vector<int>{total - 1});
    drawn.clear();
    list->select(5000);
    gui::redraw();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 5000), drawn.end());
    EXPECT_LE(drawn.size(), static_cast<size_t>(rows));
}

TEST_F(List, ADoubleClickActivatesAndARightClickAsksForTheContextMenu)
{
    auto [x, y] = row_point(3);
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

TEST_F(List, TheScrollBarScrollsByArrowAndByPage)
{
    Box b = box_of(list_id);
    int bar_x = b.right() - 7;
    CguiScriptClick(bar_x, b.bottom() - 5);  // the down arrow
    CguiScriptCall([this] {
        drawn.clear();
        list->invalidate();
        gui::redraw();
        EXPECT_EQ(drawn.front(), 1);
    });
    CguiScriptClick(bar_x, b.bottom() - 20);  // the track below the thumb
    play();
    drawn.clear();
    list->invalidate();
    gui::redraw();
    EXPECT_EQ(drawn.front(), 1 + rows);
    EXPECT_TRUE(selected.empty()) << "scrolling moved the selection";
}

TEST_F(List, ReloadKeepsTheSelectionWithinFewerRows)
{
    list->select(50);
    total = 20;
    list->reload();
    EXPECT_EQ(list->selection(), 19);
    total = 0;
    list->reload();
    EXPECT_EQ(list->selection(), -1);
}

}  // namespace
