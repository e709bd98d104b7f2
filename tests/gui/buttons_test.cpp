// Buttons: pressed by a release over them or by their hot key, and drawn pressed while held.
#include <allegro.h>

#include "support/headless_fixture.h"

namespace {

int pressed;
void *pressed_data;

void press(void *data)
{
    ++pressed;
    pressed_data = data;
}

class Buttons : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        pressed = 0;
        pressed_data = nullptr;
    }
};

TEST_F(Buttons, AButtonCallsBackOnAReleaseOverItOnly)
{
    int data = 7;
    MkDialogue(ADAPTIVE, "Buttons", W_FLOATING);
    SetWindowPosition(100, 100);
    int id = AddButton(DOWNLEFT, "~Push", press, &data);
    AddButton(RIGHT, "Other", nullptr, nullptr);
    DisplayWin();
    Box b = box_of(id);
    CguiScriptClick(b.cx(), b.cy());
    // Pressed, then dragged off before the release: no press.
    CguiScriptMove(b.cx(), b.cy());
    CguiScriptPress(1);
    CguiScriptMove(b.x - 30, b.y - 30);
    CguiScriptRelease(1);
    CguiScriptKey(KEY_P, 'p');       // its hot key
    CguiScriptMove(b.cx(), b.cy());  // the right button does not press it
    CguiScriptPress(2);
    CguiScriptRelease(2);
    play();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(pressed_data, &data);
}

TEST_F(Buttons, AButtonLooksPressedWhileHeld)
{
    MkDialogue(ADAPTIVE, "Held", W_FLOATING);
    SetWindowPosition(100, 100);
    int id = AddButton(DOWNLEFT, "Hold", press, nullptr);
    DisplayWin();
    Box b = box_of(id);
    EXPECT_TRUE(has_colour(b.x + 1, b.y + 1, gui::style.light));  // raised: lit from the top-left
    CguiScriptMove(b.cx(), b.cy());
    CguiScriptPress(1);
    CguiScriptCall([b] { EXPECT_TRUE(has_colour(b.x + 1, b.y + 1, gui::style.shadow)); });
    CguiScriptRelease(1);
    play();
    EXPECT_TRUE(has_colour(b.x + 1, b.y + 1, gui::style.light));
}

}  // namespace
