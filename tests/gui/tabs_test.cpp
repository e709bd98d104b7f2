// Tab windows: when the builders run, and the selected-tab number.
#include <allegro.h>

#include "support/headless_fixture.h"

namespace {

// Indexed by the page number that data points to. SetUp clears calls, and last_id records the id
// the builder was given.
int calls[3];
int last_id[3];

void tab_page(void *data, int id)
{
    // data must point to an element of numbers, since n indexes arrays of three.
    int n = *static_cast<int *>(data);
    ++calls[n];
    last_id[n] = id;
    // Page one's '_' gives it a second line, making it the largest page;
    // TheWindowFitsTheLargestPage relies on this.
    static const char *texts[] = {"Page zero", "Page one with more text_and a second line", "Page two"};
    AddTag(DOWNLEFT, texts[n]);
}

// Each element gives AddTab a data pointer that stays valid while the tests run.
int numbers[3] = {0, 1, 2};

class Tabs : public Headless {
protected:
    int selected = 0;
    int labels[3] = {};
    int tabs = 0;

    void SetUp() override
    {
        Headless::SetUp();
        std::fill(std::begin(calls), std::end(calls), 0);
    }

    void panel(int count)
    {
        MkDialogue(ADAPTIVE, "Configuration Panel", W_FLOATING);
        SetWindowPosition(100, 100);
        // selected is passed by address. The tab window reads it to choose the shown page and
        // writes back the chosen number, which the later tests read after clicks and after
        // out-of-range values.
        tabs = CreateTabWindow(1, 18, ADAPTIVE, &selected);
        const char *names[] = {"Palettes", "Other", "Third"};
        for (int i = 0; i < count; ++i)
            labels[i] = AddTab(tabs, tab_page, &numbers[i], names[i]);
        AddButton(DOWNLEFT, "Save", CloseWin, nullptr);
        DisplayWin();
    }
};

TEST_F(Tabs, EveryTabIsBuiltOnceToMeasureThenTheShownOneToShow)
{
    panel(1);
    EXPECT_EQ(calls[0], 2);
    EXPECT_EQ(last_id[0], labels[0]);
    EXPECT_NE(CguiFindObject("Page zero"), 0);
    selected = 1;
    // With selected at 1, each of the three tabs is built once to measure and page one once more
    // to show. calls[0] includes the two builds from the first panel, so the expected counts are
    // 3, 2 and 1.
    panel(3);
    EXPECT_EQ(calls[0], 2 + 1);
    EXPECT_EQ(calls[1], 2);
    EXPECT_EQ(calls[2], 1);
}

TEST_F(Tabs, EveryClickOfALabelBuildsItsPageAgain)
{
    panel(2);
    click_on("Palettes");  // already shown
    click_on("Palettes");
    click_on("Other");
    play();
    // Each of the two clicks on Palettes rebuilds it, even though it is already shown, so 2 + 2.
    // Other is built once to measure and once on its click.
    EXPECT_EQ(calls[0], 2 + 2);
    EXPECT_EQ(calls[1], 1 + 1);
    EXPECT_EQ(selected, 1);
    EXPECT_NE(CguiFindObject("Page one with more text_and a second line"), 0);
    EXPECT_EQ(CguiFindObject("Page zero"), 0);
}

TEST_F(Tabs, TheWindowFitsTheLargestPage)
{
    panel(2);
    Box tab_window = box_of(tabs);
    Box save = box_of("Save");
    click_on("Other");
    play();
    Box page = box_of("Page one with more text_and a second line");
    EXPECT_LE(page.right(), tab_window.right());
    EXPECT_LE(page.bottom(), tab_window.bottom());
    EXPECT_EQ(box_of(tabs).h, tab_window.h);
    EXPECT_EQ(box_of("Save").y, save.y);  // nothing below moved
    // The tab window starts one pixel beyond the window's border width from the window's left
    // edge.
    EXPECT_EQ(tab_window.x - box_of(CguiFindObject("Configuration Panel")).x, gui::style.border + 1);
}

TEST_F(Tabs, ANumberNamingNoTabPicksTheLast)
{
    // Both 7 and -3 fall outside 0..2, and both end on the last tab. CloseWin(nullptr) shuts the
    // panel before the next round.
    for (int wanted : {7, -3}) {
        std::fill(std::begin(calls), std::end(calls), 0);
        selected = wanted;
        panel(3);
        EXPECT_EQ(selected, 2) << wanted;
        EXPECT_EQ(calls[2], 2) << wanted;
        EXPECT_NE(CguiFindObject("Page two"), 0);
        CloseWin(nullptr);
    }
}

}  // namespace
