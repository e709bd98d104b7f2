// Edit boxes: editing the caller's buffer in place, Esc, their size, and the hot key of the tag before
// one.
#include <allegro.h>

#include <cstring>

#include "support/headless_fixture.h"

namespace {

// Counts the Save button's presses, so a test can see whether typing reached its hot key.
int pressed;

void press(void *) { ++pressed; }

class EditBoxes : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        pressed = 0;
    }

    // Twelve characters plus a terminator, matching the 12 given to AddEditBox.
    char buffer[13];

    int edit_box(const char *text)
    {
        // The X filler leaves no zero bytes after the copied text, so any terminator found later
        // was written by the edit box.
        std::memset(buffer, 'X', sizeof buffer);
        std::strcpy(buffer, text);
        MkDialogue(ADAPTIVE, "Edit", W_FLOATING);
        SetWindowPosition(100, 100);
        // A 100-pixel field after the label "Filename", holding at most 12 characters of FSTRING
        // text.
        int id = AddEditBox(DOWNLEFT, 100, "Filename", FSTRING, 12, buffer);
        AddButton(DOWNLEFT, "~Save", press, nullptr);
        DisplayWin();
        return id;
    }

    void click_field(int id)
    {
        Box b = box_of(id);
        // Clicks near the right end of the field, so editing starts with the caret after the text.
        CguiScriptClick(b.right() - 5, b.cy());
    }
};

TEST_F(EditBoxes, EditsTheCallersBufferInPlaceUpToItsSize)
{
    int id = edit_box("pepto");
    click_field(id);
    // Trace: "pepto" has 5 characters, so 7 of the 11 typed ones fit, giving "pepto.inixxx".
    // Backspace leaves 11 characters, Home then "a" makes "apepto.inixx", 12 again.
    CguiScriptText(".inixxxxxxx");  // 5 + 11 characters: the last four are refused
    CguiScriptCall([this] { EXPECT_STREQ(buffer, "pepto.inixxx"); });
    CguiScriptKey(KEY_BACKSPACE, 8);
    CguiScriptKey(KEY_HOME, 0);
    CguiScriptText("a");
    CguiScriptKey(KEY_ENTER, '\r');
    play();
    EXPECT_STREQ(buffer, "apepto.inixx");
    EXPECT_EQ(pressed, 0) << "typing s in the box pressed the Save button";
}

TEST_F(EditBoxes, EscPutsBackTheTextFromTheStartOfEditing)
{
    int id = edit_box("default");
    click_field(id);
    CguiScriptKey(KEY_BACKSPACE, 8);
    CguiScriptText("x");
    CguiScriptKey(KEY_ESC, 27);
    play();
    EXPECT_STREQ(buffer, "default");
    // Once editing has ended, s is the button's hot key again.
    CguiScriptText("s");
    play();
    EXPECT_EQ(pressed, 1);
}

TEST_F(EditBoxes, WritesATerminatorAtIndexSize)
{
    // All 13 bytes, index 12 included, are Y, so the only terminators can come from the edit box.
    std::memset(buffer, 'Y', sizeof buffer);  // twelve characters with no terminator at all
    MkDialogue(ADAPTIVE, "Edit", W_FLOATING);
    int id = AddEditBox(DOWNLEFT, 100, "Filename", FSTRING, 12, buffer);
    DisplayWin();
    EXPECT_EQ(buffer[12], '\0');
    // The terminator is overwritten again, to show that starting an edit writes it once more.
    buffer[12] = 'Y';
    click_field(id);
    CguiScriptCall([this] { EXPECT_EQ(buffer[12], '\0'); });
    CguiScriptKey(KEY_ESC, 27);
    play();
    // Esc restores the 12 characters from the start of editing, and they read back as a string
    // only because index 12 is zero.
    EXPECT_STREQ(buffer, "YYYYYYYYYYYY");
}

TEST_F(EditBoxes, ShowsItsLabelBeforeAFieldOfTheGivenWidth)
{
    int id = edit_box("shown");
    Box b = box_of(id);
    int label_w = text_length(font, "Filename");
    // The box is the label, the style's label gap and the field's own width of 100, side by side.
    EXPECT_EQ(b.w, label_w + gui::style.label_gap + 100);
    Box field{b.x + label_w + gui::style.label_gap, b.y, 100, b.h};
    // The field is filled with field colour over more than 100 by 8 pixels.
    EXPECT_GT(count_colour(field, gui::style.field), 100 * 8);
    EXPECT_GT(count_colour({field.x, field.y, 40, field.h}, gui::style.text), 10);  // the text
    // 3 is not a known format, so no box is made and -1 comes back.
    EXPECT_EQ(AddEditBox(DOWNLEFT, 100, "Other format", 3, 12, buffer), -1);
}

TEST_F(EditBoxes, TellWhetherABufferIsStillInUse)
{
    char other[4] = "";
    edit_box("kept");
    EXPECT_EQ(IsEditBufferInUse(buffer), 1);
    EXPECT_EQ(IsEditBufferInUse(other), 0);
    // Closing the window releases its buffer.
    CloseWin(nullptr);
    EXPECT_EQ(IsEditBufferInUse(buffer), 0);
}

TEST_F(EditBoxes, ATagsHotKeyMovesTheFocusToTheNextObject)
{
    char name[9] = "";
    MkDialogue(ADAPTIVE, "Tags", W_FLOATING);
    AddButton(DOWNLEFT, "First", press, nullptr);
    AddTag(DOWNLEFT, "~Name:");
    // The box follows the tag to its right, so it is the object after the tag, where the hot key n
    // sends the focus.
    AddEditBox(RIGHT, 80, "", FSTRING, 8, name);
    DisplayWin();
    CguiScriptKey(KEY_N, 'n');
    CguiScriptText("zorpa");
    play();
    EXPECT_STREQ(name, "zorpa");
}

}  // namespace
