// Windows whose contents do not fit the screen: no window is larger than the screen, the part that does
// not fit scrolls, and every object stays reachable with the mouse and the keys.
#include <allegro.h>

#include <set>
#include <string>
#include <vector>

#include "gui/build.h"
#include "gui/instance.h"
#include "gui/object.h"
#include "gui/window.h"
#include "support/headless_fixture.h"

namespace {

// Counts calls of press across a test; SetUp resets it.
int presses = 0;
void press(void *) { ++presses; }

// Has no null check, so id must name an object that is a container.
gui::Container *container(int id) { return gui::instance()->find(id)->as_container(); }
gui::Window *window(int id) { return gui::instance()->window(id); }

// The right and bottom edges are compared with <=, so a box exactly the screen's size (x 0, w 800
// on an 800-wide screen) still counts as on the screen.
bool on_screen(const Box &b)
{
    return b.x >= 0 && b.y >= 0 && b.right() <= screen->w && b.bottom() <= screen->h;
}

// Whether the whole object is in view: inside every container that holds it.
bool in_view(int id)
{
    gui::Object *o = gui::instance()->find(id);
    // If any enclosing container clips even part of the object, the visible rectangle differs from
    // the full one, so a partly shown row counts as not in view.
    gui::Rect seen = o->visible_rect(), whole = o->screen_rect();
    return seen.x == whole.x && seen.y == whole.y && seen.w == whole.w && seen.h == whole.h;
}

std::string row_text(int i) { return "row " + std::to_string(i); }

// The configuration panel's shape: a frame of many rows, an edit box below it, a button below that.
struct TallWindow {
    int window = 0, frame = 0, box = 0, button = 0;
    // Tag ids in build order: front() is row 0 and back() is the last row.
    std::vector<int> rows;
    // The edit box in fill_tall is given this buffer as its text.
    char text[13] = "name";
};

void fill_tall(TallWindow &t, int rows)
{
    // Builds into whatever window or tab page is being built, so a window must already be started.
    // The heading and rows go inside the frame, and the edit box goes after the frame, outside it.
    t.frame = StartContainer(DOWNLEFT, ADAPTIVE, "Available palettes", W_FRAME);
    AddTag(DOWNLEFT, " filename : description");
    for (int i = 0; i < rows; ++i)
        t.rows.push_back(AddTag(DOWNLEFT, row_text(i).c_str()));
    EndContainer();
    t.box = AddEditBox(DOWNLEFT, 100, "Filename", 5, 12, t.text);
}

// tall_tab is a plain function with no capture, so it reaches the test's TallWindow through this
// pointer. It must be set before DisplayWin, because the builder runs then.
TallWindow *tab_target = nullptr;
int tab_builds = 0;
void tall_tab(void *, int)
{
    ++tab_builds;
    // The builder runs on every build of the page (to measure, to show, and on each label click).
    // Without this clear, rows would keep ids from pages already thrown away.
    tab_target->rows.clear();
    fill_tall(*tab_target, 200);
}

class Scrolling : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        presses = 0;
    }

    void open_tall(int rows)
    {
        t.window = MkDialogue(ADAPTIVE, "Tall", W_FLOATING);
        fill_tall(t, rows);
        t.button = AddButton(DOWNLEFT, "Save", press, nullptr);
        DisplayWin();
    }

    TallWindow t;
};

TEST_F(Scrolling, AWindowThatFitsHasNoScrollBar)
{
    open_tall(10);
    EXPECT_FALSE(container(t.frame)->scrolls());
    EXPECT_FALSE(window(t.window)->scrolls());
    for (int row : t.rows)
        EXPECT_TRUE(in_view(row));
}

TEST_F(Scrolling, ATallWindowKeepsToTheScreenAndTheFrameOfRowsScrolls)
{
    open_tall(200);
    // With 200 rows, the window is held to exactly the screen's height. Only the frame scrolls, so
    // the edit box and button below it stay whole while the last row is cut off.
    Box w = box_of(t.window);
    EXPECT_TRUE(on_screen(w)) << w.x << "," << w.y << " " << w.w << "x" << w.h;
    EXPECT_EQ(w.h, screen->h);
    EXPECT_TRUE(container(t.frame)->scrolls()) << "the deepest part that does not fit";
    EXPECT_FALSE(window(t.window)->scrolls());
    EXPECT_TRUE(in_view(t.box));
    EXPECT_TRUE(in_view(t.button));
    EXPECT_TRUE(in_view(t.rows.front()));
    EXPECT_FALSE(in_view(t.rows.back()));
    // The click proves that objects placed after the scrolled frame still take the mouse.
    click_on("Save");
    play();
    EXPECT_EQ(presses, 1);
}

TEST_F(Scrolling, TheScrollBarAndTheKeysBringTheLastRowIntoView)
{
    open_tall(200);
    gui::Rect bar = container(t.frame)->client_screen_rect();
    // The down arrow is taken to sit 7 pixels in from the client area's right and bottom edges.
    // For example, a client area ending at right 500 and bottom 580 gives a click at 493, 573.
    int arrow_x = bar.right() - 7, down_arrow_y = bar.bottom() - 7;
    CguiScriptClick(arrow_x, down_arrow_y);
    play();
    EXPECT_GT(container(t.frame)->scrolled(), 0) << "the down arrow";
    EXPECT_EQ(gui::instance()->window(t.window)->focus, t.frame) << "the frame takes the focus";
    CguiScriptKey(KEY_END, 0);
    play();
    EXPECT_TRUE(in_view(t.rows.back())) << "End";
    CguiScriptKey(KEY_HOME, 0);
    play();
    EXPECT_TRUE(in_view(t.rows.front())) << "Home";
    // Thirty pages from the top are taken to be enough to reach row 199.
    for (int i = 0; i < 30; ++i)
        CguiScriptKey(KEY_PGDN, 0);
    play();
    EXPECT_TRUE(in_view(t.rows.back())) << "Page Down";
}

TEST_F(Scrolling, APressFindsTheRowShownWhereItIsMade)
{
    open_tall(200);
    // The focus is set directly on the frame here, rather than by clicking its arrow, so End
    // scrolls the frame.
    CguiScriptCall([this] { gui::set_focus(window(t.window), container(t.frame)); });
    CguiScriptKey(KEY_END, 0);
    play();
    gui::Rect last = gui::instance()->find(t.rows.back())->screen_rect();
    // After scrolling, a point 2 pixels into the last row, at half its height, must hit that row.
    // Hit testing therefore uses the scrolled positions, not the laid-out ones.
    EXPECT_EQ(window(t.window)->hit(last.x + 2, last.y + last.h / 2)->id(), t.rows.back());
    gui::Rect heading = container(t.frame)->view_screen_rect();
    for (int row : t.rows) {
        if (in_view(row)) {
            // No row in view may start above the top of the frame's view area.
            EXPECT_GE(box_of(row).y, heading.y);
        }
    }
}

TEST_F(Scrolling, TabReachesEveryObjectAndScrollsWhatItFocusesIntoView)
{
    t.window = MkDialogue(ADAPTIVE, "Buttons", W_FLOATING);
    int frame = StartContainer(DOWNLEFT, ADAPTIVE, "", W_FRAME);
    std::vector<int> buttons;
    for (int i = 0; i < 60; ++i)
        buttons.push_back(AddButton(DOWNLEFT, row_text(i).c_str(), press, nullptr));
    EndContainer();
    int last = AddButton(DOWNLEFT, "Last", press, nullptr);
    DisplayWin();
    ASSERT_TRUE(container(frame)->scrolls());
    gui::Window *w = window(t.window);
    std::set<int> reached;
    // There are 62 focus stops: 60 buttons, Last, and the frame itself. After 62 presses of Tab,
    // the chain is back at the first button, which the Enter below then presses once.
    for (int i = 0; i < 62; ++i) {
        CguiScriptKey(KEY_TAB, '\t');
        play();
        reached.insert(w->focus);
        EXPECT_TRUE(in_view(w->focus)) << "after " << i + 1 << " presses of Tab";
    }
    for (int button : buttons)
        EXPECT_EQ(reached.count(button), 1u);
    EXPECT_EQ(reached.count(last), 1u);
    EXPECT_EQ(reached.count(frame), 1u) << "the frame itself, to scroll it by the keys";
    EXPECT_EQ(w->focus, buttons.front()) << "round the chain";
    CguiScriptKey(KEY_ENTER, '\r');
    play();
    EXPECT_EQ(presses, 1);
}

TEST_F(Scrolling, InATabWindowTheFrameScrollsAndTheBuilderRunsAsOften)
{
    // Set before DisplayWin, because DisplayWin runs the builder.
    tab_target = &t;
    tab_builds = 0;
    int selected = 0;
    t.window = MkDialogue(ADAPTIVE, "Configuration Panel", W_FLOATING);
    int tabs = CreateTabWindow(1, 18, ADAPTIVE, &selected);
    AddTab(tabs, tall_tab, nullptr, "Palettes");
    t.button = AddButton(DOWNLEFT, "Save", press, nullptr);
    DisplayWin();
    EXPECT_EQ(tab_builds, 2) << "once to measure, once to show";
    EXPECT_TRUE(on_screen(box_of(t.window)));
    EXPECT_TRUE(container(t.frame)->scrolls());
    EXPECT_TRUE(in_view(t.box));
    EXPECT_TRUE(in_view(t.button));
    // Each run of tall_tab clears and refills rows, so after the rebuild t.rows and t.frame name
    // the new page's objects.
    click_on("Palettes");  // builds the page anew
    play();
    EXPECT_EQ(tab_builds, 3);
    EXPECT_TRUE(on_screen(box_of(t.window)));
    EXPECT_TRUE(container(t.frame)->scrolls());
    EXPECT_TRUE(in_view(t.button));
}

TEST_F(Scrolling, AWindowWithoutAContainerScrollsItself)
{
    t.window = MkDialogue(ADAPTIVE, "Long", W_FLOATING);
    for (int i = 0; i < 100; ++i)
        t.rows.push_back(AddTag(DOWNLEFT, row_text(i).c_str()));
    DisplayWin();
    EXPECT_TRUE(on_screen(box_of(t.window)));
    EXPECT_TRUE(window(t.window)->scrolls());
    CguiScriptKey(KEY_TAB, '\t');  // to the window itself, the one object that takes the focus
    CguiScriptKey(KEY_END, 0);
    play();
    EXPECT_TRUE(in_view(t.rows.back()));
}

TEST_F(Scrolling, AWindowWiderThanTheScreenIsCutAtItsEdge)
{
    t.window = MkDialogue(ADAPTIVE, "Wide", W_FLOATING);
    int frame = StartContainer(DOWNLEFT, ADAPTIVE, "", W_FRAME);
    // The 150-character tag is wider than the screen. The window is cut to the screen's width, the
    // frame ends inside the screen, and so the tag is clipped while the button stays whole.
    int wide = AddTag(DOWNLEFT, std::string(150, 'w').c_str());
    EndContainer();
    int button = AddButton(DOWNLEFT, "Save", press, nullptr);
    DisplayWin();
    EXPECT_TRUE(on_screen(box_of(t.window)));
    EXPECT_EQ(box_of(t.window).w, screen->w);
    EXPECT_LT(box_of(frame).right(), screen->w);
    EXPECT_FALSE(in_view(wide));
    EXPECT_TRUE(in_view(button));
}

TEST_F(Scrolling, AContainerOfFixedSizeKeepsItAndScrollsWhatIsTaller)
{
    t.window = MkDialogue(ADAPTIVE, "Fixed", W_FLOATING);
    // The frame is given a fixed size of 200 by 100, which the last checks confirm it keeps.
    int pane = StartContainer(DOWNLEFT, 200, 100, "", 0);
    AddTag(DOWNLEFT, "short");
    EndContainer();
    DisplayWin();
    Box before = box_of(t.window);
    EXPECT_FALSE(container(pane)->scrolls());
    gui::Container *c = container(pane);
    c->clear();
    {
        // While the scope lives, AddTag adds into c instead of a window being built. The scope
        // ends at the closing brace, before relayout.
        gui::TargetScope scope(c);
        for (int i = 0; i < 20; ++i)
            t.rows.push_back(AddTag(DOWNLEFT, row_text(i).c_str()));
        AddTag(DOWNLEFT, std::string(60, 'w').c_str());
    }
    // Twenty rows and a 60-character tag do not fit in 200 by 100. After relayout, the pane and
    // the window keep their sizes and the pane scrolls instead.
    window(t.window)->relayout();
    Box after = box_of(t.window);
    EXPECT_EQ(after.w, before.w);
    EXPECT_EQ(after.h, before.h);
    EXPECT_TRUE(c->scrolls());
    EXPECT_EQ(box_of(pane).w, 200);
    EXPECT_EQ(box_of(pane).h, 100);
}

}  // namespace
