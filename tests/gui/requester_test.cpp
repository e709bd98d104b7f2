// The requester: buttons from its text, answered by mouse or hot key, nothing else closes it.
#include <allegro.h>

#include "support/headless_fixture.h"

namespace {

int answer;

class Requester : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        answer = -2;
    }
};

// Opens the requester inside the loop, then plays the steps that answer it.
void ask(const char *title, const char *text, const std::function<void()> &steps)
{
    // steps() only queues script entries, and it runs before Req so those entries are already
    // waiting when Req starts; Req returns only once they answer it or its loop ends.
    CguiScriptCall([=] {
        steps();
        answer = Req(title, text);
    });
    play();
}

TEST_F(Requester, AnsweredByMouseWithTheButtonsNumber)
{
    // Buttons are numbered from 0 in the order they appear, so in "|~Yes |~No" Yes is 0 and No is
    // 1; click_on needs the label exactly as written, trailing space included.
    ask("Really quit?", "|~Yes |~No", [] { click_on("~No"); });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(CguiWindowCount(), 0);
    ask("Really quit?", "|~Yes |~No", [] { click_on("~Yes "); });
    EXPECT_EQ(answer, 0);
}

TEST_F(Requester, AnsweredByAHotKeyLetterButNotByEsc)
{
    struct Case {
        int scancode, ascii, expected;
    } cases[] = {{KEY_Y, 'y', 0}, {KEY_N, 'n', 1}, {KEY_N, 'N', 1}};
    for (const Case &c : cases) {
        ask("Really quit?", "|~Yes |~No", [c] {
            // Esc and the unrelated q are sent before the real answer, and the window count is
            // checked in between, so an answer of 0 or 1 here shows that neither of them closed
            // the requester. The 'N' case shows an upper-case hot key picks the same button as
            // 'n'.
            CguiScriptKey(KEY_ESC, 27);
            CguiScriptCall([] { EXPECT_EQ(CguiWindowCount(), 1) << "Esc closed the requester"; });
            CguiScriptKey(KEY_Q, 'q');  // no button's hot key
            CguiScriptKey(c.scancode, c.ascii);
        });
        EXPECT_EQ(answer, c.expected) << static_cast<char>(c.ascii);
    }
}

TEST_F(Requester, TheTextIsAMessageThenButtonsAndADoubledBarIsABar)
{
    // Everything before the first bar is the message, and '_' starts a new line in it. "||"
    // becomes one literal bar. Each bar after the first starts a button, so this text gives "~Go
    // check the problem" (button 0, picked by g) and "a|b".
    ask("Error", "First line_second || line|~Go check the problem|a||b", [] {
        CguiScriptCall([] {
            EXPECT_NE(CguiFindObject("Error"), 0);
            EXPECT_NE(CguiFindObject("First line_second | line"), 0);
            Box message = box_of("First line_second | line");
            Box go = box_of("~Go check the problem"), ab = box_of("a|b");
            EXPECT_GT(message.h, 2 * text_height(font));  // two lines
            EXPECT_GT(go.y, message.bottom() - 1);
            EXPECT_EQ(ab.y, go.y);  // the buttons stand in one row
            EXPECT_GT(ab.x, go.right());
        });
        CguiScriptKey(KEY_G, 'g');
    });
    EXPECT_EQ(answer, 0);
}

TEST_F(Requester, ATextWithoutButtonsStillGetsOne)
{
    // With no bar in the text, one button is still made, and Enter picks it as button 0.
    ask("Note", "Nothing to choose", [] { CguiScriptKey(KEY_ENTER, '\r'); });
    EXPECT_EQ(answer, 0);
}

TEST_F(Requester, ItIsModalOverTheWindowsBeneath)
{
    static int pressed = 0;
    MkDialogue(ADAPTIVE, "Main", W_FLOATING);
    SetWindowPosition(10, 10);
    AddButton(
        DOWNLEFT, "Beneath", [](void *) { ++pressed; }, nullptr);
    DisplayWin();
    CguiScriptMove(600, 400);  // the requester opens away from the button
    ask("Sure?", "Go on?|~Yes|~No", [] {
        click_on("Beneath");
        CguiScriptKey(KEY_Y, 'y');
    });
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(answer, 0);
}

TEST_F(Requester, ReturnsMinusOneWhenItsLoopEndsWithoutAnAnswer)
{
    // No step is queued, so nothing answers the requester. Its loop runs out, and Req returns -1
    // with its window gone.
    ask("Left alone", "|~Ok", [] {});
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(CguiWindowCount(), 0);
}

}  // namespace
