// Label markup: what a label text turns into, and what of it reaches the screen.
#include <allegro.h>

#include <cstring>

#include "gui/events.h"
#include "gui/markup.h"
#include "support/headless_fixture.h"

namespace {

// A label written out run by run: T(text) H(hot character) I(image), lines separated by '/'.
std::string describe(const gui::Label &label)
{
    // Builds the description by walking the label's lines and, within each, its runs in order.
    std::string out;
    for (size_t i = 0; i < label.lines.size(); ++i) {
        // The separator goes before every line but the first, so a label with no lines describes
        // as "" and one ending in an empty line ends in "/".
        if (i)
            out += "/";
        for (const gui::Run &run : label.lines[i]) {
            // Any run that is neither text nor a hot character is written as an image.
            const char *kind = run.kind == gui::Run::Text ? "T" : run.kind == gui::Run::HotChar ? "H" : "I";
            out += std::string(kind) + "(" + run.text + ")";
        }
    }
    return out;
}

// One label text with its expected description, lower-cased hot character (0 when none) and hot
// key code (0 when none).
struct Case {
    const char *text;
    const char *runs;
    int hot_char;
    int hot_scancode;
};

TEST(Markup, ParsesEveryMarkupCharacter)
{
    // The rules the table pins down: "_" starts a new line and "__" is a literal underscore; "~"
    // makes the next character hot and "~~" a literal tilde, while a trailing "~" vanishes;
    // "#name" is an image ending at ";" or "_", "##" a literal "#"; "#" with a number and ";" sets
    // a key code and shows nothing, but a number without ";" is an image name; "#" before a space
    // or at the end stays text.
    const Case cases[] = {
        {"plain text", "T(plain text)", 0, 0},
        {"", "", 0, 0},
        {"one_two", "T(one)/T(two)", 0, 0},
        {"a__b", "T(a_b)", 0, 0},
        {"~Yes ", "H(Y)T(es )", 'y', 0},
        {"~~x", "T(~x)", 0, 0},
        {"x~", "T(x)", 0, 0},
        {"~Go ~check", "H(G)T(o )H(c)T(heck)", 'g', 0},
        {"~\xC3\x89t\xC3\xA9", "H(\xC3\x89)T(t\xC3\xA9)", 0xE9, 0},
        {"~\xE2\x82\xAC_", "H(\xE2\x82\xAC)/", 0x20AC, 0},
        {"~\xC3", "H(\xC3)", 0xDC00 + 0xC3, 0},  // a byte that is no UTF-8: a character no key types
        {"##1", "T(#1)", 0, 0},
        {"#logo", "I(logo)", 0, 0},
        {"#preview", "I(preview)", 0, 0},
        {"#logo;s", "I(logo)T(s)", 0, 0},
        {"#logo_next", "I(logo)/T(next)", 0, 0},
        {"#65;Key", "T(Key)", 0, 65},
        {"#12", "I(12)", 0, 0},
        {"a#b.qel", "T(a)I(b.qel)", 0, 0},
        {"# x", "T(# x)", 0, 0},
        {"end#", "T(end#)", 0, 0},
        {"Palette:_two lines", "T(Palette:)/T(two lines)", 0, 0},
    };
    for (const Case &c : cases) {
        gui::Label label = gui::parse_label(c.text);
        EXPECT_EQ(describe(label), c.runs) << c.text;
        EXPECT_EQ(label.hot_char, c.hot_char) << c.text;
        EXPECT_EQ(label.hot_scancode, c.hot_scancode) << c.text;
        // Whatever the markup, the label keeps its source text unchanged.
        EXPECT_EQ(label.source, c.text);
    }
}

TEST(Markup, MatchesItsHotKeyByLetterOrKeyCode)
{
    gui::Label letter = gui::parse_label("~No");
    // A hot letter matches its key with or without shift, and with alt even when no character
    // comes with the key.
    EXPECT_TRUE(letter.matches({KEY_N, 'n', 0}));
    EXPECT_TRUE(letter.matches({KEY_N, 'N', KB_SHIFT_FLAG}));
    EXPECT_TRUE(letter.matches({KEY_N, 0, KB_ALT_FLAG}));
    EXPECT_FALSE(letter.matches({KEY_Y, 'y', 0}));
    gui::Label code = gui::parse_label("#47;Help");
    // A label given a key code by "#47;" matches that code only, not the first letter of its text.
    EXPECT_TRUE(code.matches({47, 0, 0}));
    EXPECT_FALSE(code.matches({KEY_H, 'h', 0}));
    EXPECT_FALSE(gui::parse_label("none").matches({KEY_N, 'n', 0}));
}

// A lone UTF-8 continuation byte is a character of no width in the font: its underline would stick out
// to the left of the label.
TEST(Markup, DrawsNothingOutsideItsSize)
{
    // Each text makes a lone continuation byte hot, alone or amid other runs and lines.
    const char *texts[] = {"~\x80", "a~\x80_~b", "~\x80~\x80x"};
    BITMAP *bmp = create_bitmap(64, 64);
    ASSERT_NE(bmp, nullptr);
    for (const char *text : texts) {
        gui::Label label = gui::parse_label(text);
        gui::Size size = gui::measure_label(label, nullptr);
        clear_to_color(bmp, 0);
        gui::draw_label(bmp, label, 8, 8, makecol(255, 255, 255), nullptr);
        int outside = 0;
        // Counts every lit pixel outside the rectangle from (8, 8) of the measured size; the label
        // drawn at (8, 8) must light none.
        for (int y = 0; y < bmp->h; ++y)
            for (int x = 0; x < bmp->w; ++x)
                if (getpixel(bmp, x, y) && !(x >= 8 && x < 8 + size.w && y >= 8 && y < 8 + size.h))
                    ++outside;
        EXPECT_EQ(outside, 0) << text;
    }
    destroy_bitmap(bmp);
}

class MarkupOnScreen : public Headless {};

TEST_F(MarkupOnScreen, UnderlinesTheHotKeyOnly)
{
    MkDialogue(ADAPTIVE, "Hot", W_FLOATING);
    SetWindowPosition(100, 100);
    int hot = AddTag(DOWNLEFT, "~Hot");
    int plain = AddTag(DOWNLEFT, "Hot");
    DisplayWin();
    // The underline is looked for on the row just under the glyphs, one font height below the
    // tag's top.
    const int glyph = text_height(font);
    for (int id : {hot, plain}) {
        Box b = box_of(id);
        // Allegro's default font is 8 pixels wide, so below_h spans the first character and
        // below_rest the next two.
        Box below_h{b.x, b.y + glyph, 8, 1}, below_rest{b.x + 8, b.y + glyph, 16, 1};
        bool underlined = id == hot;
        // Only the "~Hot" tag has its first character underlined, all 8 pixels of it; the plain
        // tag has no underline.
        EXPECT_EQ(count_colour(below_h, gui::style.text), underlined ? 8 : 0);
        EXPECT_EQ(count_colour(below_rest, gui::style.text), 0);
    }
}

TEST_F(MarkupOnScreen, NewLinesStackAndDoubledCharactersShowOnce)
{
    MkDialogue(ADAPTIVE, "Lines", W_FLOATING);
    SetWindowPosition(100, 100);
    int one = AddTag(DOWNLEFT, "ab");
    int two = AddTag(DOWNLEFT, "ab_cd");
    int doubled = AddTag(DOWNLEFT, "a__b~~c##d");
    DisplayWin();
    // A second line doubles the height but not the width, as both lines are equally wide.
    EXPECT_EQ(box_of(two).h, 2 * box_of(one).h);
    EXPECT_EQ(box_of(two).w, box_of(one).w);
    // Each doubled markup character shows once, so the tag is as wide as the plain text "a_b~c#d".
    EXPECT_EQ(box_of(doubled).w, text_length(font, "a_b~c#d"));
}

TEST_F(MarkupOnScreen, ATagKeepsACopyOfItsText)
{
    char text[] = "original";
    MkDialogue(ADAPTIVE, "Copy", W_FLOATING);
    int tag = AddTag(DOWNLEFT, text);
    // Changed after AddTag but before display: the tag must show the text it had when it was
    // added.
    std::strcpy(text, "changed!");
    DisplayWin();
    EXPECT_EQ(CguiFindObject("original"), tag);
    EXPECT_EQ(CguiFindObject("changed!"), 0);
}

TEST_F(MarkupOnScreen, AnImageNameShowsTheImageInPlaceOfText)
{
    BITMAP *red = create_bitmap(20, 10);
    clear_to_color(red, makecol(255, 0, 0));
    // The last argument 0 is the form used when no object is named.
    ASSERT_EQ(RegisterImage(red, "swatch", IMAGE_BMP, 0), 1);
    MkDialogue(ADAPTIVE, "Image", W_FLOATING);
    SetWindowPosition(100, 100);
    int tag = AddTag(DOWNLEFT, "#swatch;x");
    int missing = AddTag(DOWNLEFT, "#nothing");
    DisplayWin();
    Box b = box_of(tag);
    // The image's 20 pixels plus the width of the text after ";".
    EXPECT_EQ(b.w, 20 + text_length(font, "x"));
    // All 20 x 10 = 200 pixels of the image area are red.
    EXPECT_EQ(count_colour({b.x, b.y, 20, 10}, {255, 0, 0}), 200);
    // An image name with nothing registered under it takes no width.
    EXPECT_EQ(box_of(missing).w, 0);
    // The toolkit is shut down before the bitmap registered with it is destroyed.
    DeInitCgui();
    destroy_bitmap(red);
}

}  // namespace
