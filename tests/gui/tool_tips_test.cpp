// Tool tips: shown once the pointer has rested on their object, gone when it leaves.
#include "support/headless_fixture.h"

namespace {

class ToolTips : public Headless {};

TEST_F(ToolTips, AToolTipShowsOnceThePointerHasRested)
{
    MkDialogue(ADAPTIVE, "Tips", W_FLOATING);
    SetWindowPosition(100, 100);
    int id = AddButton(DOWNLEFT, "Save", nullptr, nullptr);
    EXPECT_EQ(ToolTipText(id, "Closes window and saves settings"), 1);
    // Returns 1 when the id names an object and 0 when it names none.
    EXPECT_EQ(ToolTipText(9999, "nothing"), 0);
    DisplayWin();
    Box b = box_of(id);
    Box below{b.x - 50, b.bottom(), 400, 60};
    // Converts the delay into script steps. For example, a 600 ms delay with 20 ms steps gives 30.
    int steps = static_cast<int>(gui::style.tooltip_delay_ms / gui::style.script_step_ms);
    CguiScriptMove(b.cx(), b.cy());
    CguiScriptWait(steps / 2);
    // Halfway through the delay, the area under the button holds no tooltip colour. After a
    // further full delay, it holds more than 500 pixels of it.
    CguiScriptCall([below] { EXPECT_EQ(count_colour(below, gui::style.tooltip), 0); });
    CguiScriptWait(steps);
    CguiScriptCall([below] { EXPECT_GT(count_colour(below, gui::style.tooltip), 500); });
    CguiScriptMove(600, 500);
    CguiScriptWait(2);
    play();
    EXPECT_EQ(count_colour(below, gui::style.tooltip), 0);
}

}  // namespace
