// Buttons, edit boxes, tags' hot keys, tool tips and Refresh.
#include <allegro.h>

#include <cstring>

#include "support/headless_fixture.h"

namespace {

// Count of presses and the data pointer of the last one.
int pressed;
void *pressed_data;

void press(void *data) {
    ++pressed;
    pressed_data = data;
}

class Objects : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        pressed = 0;
        pressed_data = nullptr;
    }
};

TEST_F(Objects, AButtonCallsBackOnAReleaseOverItOnly) {
    int data = 7;
    MkDialogue(ADAPTIVE, "Buttons", W_FLOATING);
    SetWindowPosition(100, 100);
    // "~Push" makes p the button's hot key.
    int id = AddButton(DOWNLEFT, "~Push", press, &data);
    AddButton(RIGHT, "Other", nullptr, nullptr);
    DisplayWin();
    Box b = box_of(id);
    // An ordinary click: the first of the two expected presses.
    CguiScriptClick(b.cx(), b.cy());
    // Pressed, then dragged off before the release: no press.
    CguiScriptMove(b.cx(), b.cy());
    CguiScriptPress(1);
    CguiScriptMove(b.x - 30, b.y - 30);
    CguiScriptRelease(1);
    // The hot key gives the second press; the drag-off before it and the right button after it
    // give none.
    CguiScriptKey(KEY_P, 'p');   // its hot key
    CguiScriptMove(b.cx(), b.cy());   // the right button does not press it
    CguiScriptPress(2);
    CguiScriptRelease(2);
    play();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(pressed_data, &data);
}

TEST_F(Objects, AButtonLooksPressedWhileHeld) {
    MkDialogue(ADAPTIVE, "Held", W_FLOATING);
    SetWindowPosition(100, 100);
    int id = AddButton(DOWNLEFT, "Hold", press, nullptr);
    DisplayWin();
    Box b = box_of(id);
    // Raised, the top-left pixel inside the button has the light colour; while held it turns to
    // the shadow colour.
    EXPECT_TRUE(has_colour(b.x + 1, b.y + 1, gui::style.light));   // raised: lit from the top-left
    CguiScriptMove(b.cx(), b.cy());
    CguiScriptPress(1);
    // The scripted call runs between press and release, while the button is held.
    CguiScriptCall([b] { EXPECT_TRUE(has_colour(b.x + 1, b.y + 1, gui::style.shadow)); });
    CguiScriptRelease(1);
    play();
    EXPECT_TRUE(has_colour(b.x + 1, b.y + 1, gui::style.light));
}

class EditBoxes : public Objects {
protected:
    // Room for 12 characters and a terminator.
    char buffer[13];

    int edit_box(const char *text) {
        // Fills the whole buffer with X first, so every byte past the text's terminator is
        // non-zero.
        std::memset(buffer, 'X', sizeof buffer);
        std::strcpy(buffer, text);
        MkDialogue(ADAPTIVE, "Edit", W_FLOATING);
        SetWindowPosition(100, 100);
        // 12 is the most characters the box will hold in the 13-byte buffer.
        int id = AddEditBox(DOWNLEFT, 100, "Filename", FSTRING, 12, buffer);
        AddButton(DOWNLEFT, "~Save", press, nullptr);
        DisplayWin();
        return id;
    }

    void click_field(int id) {
        Box b = box_of(id);
        // A click near the right end of the field; the typing that follows is appended to the
        // text.
        CguiScriptClick(b.right() - 5, b.cy());
    }
};

TEST_F(EditBoxes, EditsTheCallersBufferInPlaceUpToItsSize) {
    int id = edit_box("pepto");
    click_field(id);
    CguiScriptText(".inixxxxxxx");   // 5 + 11 characters: the last four are refused
    CguiScriptCall([this] { EXPECT_STREQ(buffer, "pepto.inixxx"); });
    // Backspace removes the last x, leaving "pepto.inixx"; Home moves to the start, where "a"
    // makes it "apepto.inixx", 12 characters again.
    CguiScriptKey(KEY_BACKSPACE, 8);
    CguiScriptKey(KEY_HOME, 0);
    CguiScriptText("a");
    CguiScriptKey(KEY_ENTER, '\r');
    play();
    EXPECT_STREQ(buffer, "apepto.inixx");
    // While editing, typed letters go to the box, not to buttons' hot keys.
    EXPECT_EQ(pressed, 0) << "typing s in the box pressed the Save button";
}

TEST_F(EditBoxes, EscPutsBackTheTextFromTheStartOfEditing) {
    int id = edit_box("default");
    click_field(id);
    CguiScriptKey(KEY_BACKSPACE, 8);
    CguiScriptText("x");
    // Esc throws away both the backspace and the "x".
    CguiScriptKey(KEY_ESC, 27);
    play();
    EXPECT_STREQ(buffer, "default");
    // Once editing has ended, s is the button's hot key again.
    CguiScriptText("s");
    play();
    EXPECT_EQ(pressed, 1);
}

TEST_F(EditBoxes, WritesATerminatorAtIndexSize) {
    std::memset(buffer, 'Y', sizeof buffer);   // twelve characters with no terminator at all
    MkDialogue(ADAPTIVE, "Edit", W_FLOATING);
    int id = AddEditBox(DOWNLEFT, 100, "Filename", FSTRING, 12, buffer);
    DisplayWin();
    // Creating the box writes the terminator at index 12, cutting the buffer to its 12 Y
    // characters.
    EXPECT_EQ(buffer[12], '\0');
    buffer[12] = 'Y';
    click_field(id);
    // Starting to edit writes that terminator again, after the test has overwritten it.
    CguiScriptCall([this] { EXPECT_EQ(buffer[12], '\0'); });
    CguiScriptKey(KEY_ESC, 27);
    play();
    EXPECT_STREQ(buffer, "YYYYYYYYYYYY");
}

TEST_F(EditBoxes, ShowsItsLabelBeforeAFieldOfTheGivenWidth) {
    int id = edit_box("shown");
    Box b = box_of(id);
    int label_w = text_length(font, "Filename");
    // The box is as wide as its label, the label gap and the 100-pixel field together.
    EXPECT_EQ(b.w, label_w + gui::style.label_gap + 100);
    Box field{b.x + label_w + gui::style.label_gap, b.y, 100, b.h};
    // Over 100 x 8 pixels of field colour show the field is drawn full width.
    EXPECT_GT(count_colour(field, gui::style.field), 100 * 8);
    EXPECT_GT(count_colour({field.x, field.y, 40, field.h}, gui::style.text), 10);   // the text
    // A format other than FSTRING is refused with -1.
    EXPECT_EQ(AddEditBox(DOWNLEFT, 100, "Other format", 3, 12, buffer), -1);
}

TEST_F(EditBoxes, TellWhetherABufferIsStillInUse) {
    char other[4] = "";
    edit_box("kept");
    EXPECT_EQ(IsEditBufferInUse(buffer), 1);
    EXPECT_EQ(IsEditBufferInUse(other), 0);
    CloseWin(nullptr);
    // Closing the window releases the buffer.
    EXPECT_EQ(IsEditBufferInUse(buffer), 0);
}

TEST_F(Objects, ATagsHotKeyMovesTheFocusToTheNextObject) {
    char name[9] = "";
    MkDialogue(ADAPTIVE, "Tags", W_FLOATING);
    AddButton(DOWNLEFT, "First", press, nullptr);
    AddTag(DOWNLEFT, "~Name:");
    AddEditBox(RIGHT, 80, "", FSTRING, 8, name);
    DisplayWin();
    // The tag's hot key n moves focus to the edit box after it, so the typed text lands in name.
    CguiScriptKey(KEY_N, 'n');
    CguiScriptText("zorpa");
    play();
    EXPECT_STREQ(name, "zorpa");
}

TEST_F(Objects, AToolTipShowsOnceThePointerHasRested) {
    MkDialogue(ADAPTIVE, "Tips", W_FLOATING);
    SetWindowPosition(100, 100);
    int id = AddButton(DOWNLEFT, "Save", press, nullptr);
    // ToolTipText gives 1 for an existing object and 0 for an id that names none.
    EXPECT_EQ(ToolTipText(id, "Closes window and saves settings"), 1);
    EXPECT_EQ(ToolTipText(9999, "nothing"), 0);
    DisplayWin();
    Box b = box_of(id);
    Box below{b.x - 50, b.bottom(), 400, 60};
    // The tool tip delay in script steps; for a 500 ms delay and 10 ms steps, 50.
    int steps = static_cast<int>(gui::style.tooltip_delay_ms / gui::style.script_step_ms);
    CguiScriptMove(b.cx(), b.cy());
    // Half the delay: no tip yet. Another full delay makes one and a half: the tip shows.
    CguiScriptWait(steps / 2);
    CguiScriptCall([below] { EXPECT_EQ(count_colour(below, gui::style.tooltip), 0); });
    CguiScriptWait(steps);
    CguiScriptCall([below] { EXPECT_GT(count_colour(below, gui::style.tooltip), 500); });
    // Moving the pointer away takes the tip off the screen within two steps.
    CguiScriptMove(600, 500);
    CguiScriptWait(2);
    play();
    EXPECT_EQ(count_colour(below, gui::style.tooltip), 0);
}

TEST_F(Objects, RefreshShowsTheImageRegisteredAfterTheTagWasShown) {
    MkDialogue(ADAPTIVE, "Pane", W_FLOATING);
    SetWindowPosition(100, 100);
    int tag = AddTag(DOWNLEFT, "#preview");
    DisplayWin();
    // With no image registered yet, the tag shows nothing and takes no width.
    EXPECT_EQ(box_of(tag).w, 0);
    BITMAP *picture = create_bitmap(32, 20);
    clear_to_color(picture, makecol(0, 255, 0));
    ASSERT_EQ(RegisterImage(picture, "preview", IMAGE_BMP, tag), 1);
    // Refresh has the tag measured and drawn again, now with the image that was registered.
    Refresh(tag);
    Box b = box_of(tag);
    EXPECT_EQ(b.w, 32);
    EXPECT_EQ(count_colour(b, {0, 255, 0}), 32 * 20);
    // The toolkit is shut down before the bitmap registered with it is destroyed.
    DeInitCgui();
    destroy_bitmap(picture);
}

}  // namespace
