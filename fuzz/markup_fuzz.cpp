// Arbitrary text as label markup: parsing, measuring and drawing must not crash, a label of UTF-8
// text must keep its characters whole, it must draw nothing outside the size it measures, and a tag
// showing the text must take that size.
#include "fuzz_support.h"
#include "gui/cgui.h"
#include "gui/cgui_input.h"
#include "gui/markup.h"
#include "support/headless_allegro.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

namespace {

// A canvas much smaller than the longest labels, so that drawing is clipped too.
constexpr int CANVAS_WIDTH = 320;
constexpr int CANVAS_HEIGHT = 240;
constexpr int LABEL_X = 8;
constexpr int LABEL_Y = 8;
constexpr int BLANK = 0;

BITMAP *canvas;

// Images registered globally for "#name" to find, shaped unlike a line of text; kept for the whole run,
// as the toolkit does not own them.
struct Shape {
    const char *name;
    int w, h;
};
const Shape IMAGE_SHAPES[] = {{"logo", 24, 12}, {"1", 5, 20}, {"a.b-c", 3, 3}};
BITMAP *images[std::size(IMAGE_SHAPES)];

void register_images()
{
    for (size_t i = 0; i < std::size(IMAGE_SHAPES); ++i) {
        const Shape &shape = IMAGE_SHAPES[i];
        images[i] = create_bitmap(shape.w, shape.h);
        if (!images[i])
            fail("no image bitmap");
        clear_to_color(images[i], makecol(255, 0, 0));
        if (RegisterImage(images[i], shape.name, IMAGE_BMP, 0) != 1)
            fail(std::string("cannot register the image ") + shape.name);
    }
}

// The number of bytes of the UTF-8 character that starts with lead, or 0 for no lead byte.
size_t utf8_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The bytes that may follow lead as the second of a character: after 0xE0, 0xED, 0xF0 and 0xF4 fewer,
// so that no overlong form, no surrogate and nothing above 0x10FFFF passes.
bool may_follow(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

// Well-formed UTF-8, the text that Allegro's reader (as the viewer installs it) takes character by
// character rather than byte by byte.
bool is_utf8(const std::string &text)
{
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        size_t length = utf8_length(lead);
        if (length == 0 || at + length > text.size())
            return false;
        if (length > 1 && !may_follow(lead, static_cast<unsigned char>(text[at + 1])))
            return false;
        for (size_t i = at + 2; i < at + length; ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

// Markup characters are plain ASCII, so a label of UTF-8 text must not split a character.
void check_whole_characters(const std::string &text, const gui::Label &label)
{
    if (!is_utf8(text))
        return;
    for (const auto &line : label.lines)
        for (const gui::Run &run : line)
            if (!is_utf8(run.text))
                fail("a run splits a UTF-8 character: \"" + run.text + "\"");
}

// Draws the label at (LABEL_X, LABEL_Y) on a blank canvas and checks that every pixel outside its
// measured rectangle stayed blank.
void check_drawing_stays_inside(const gui::Label &label, gui::Size size)
{
    clear_to_color(canvas, BLANK);
    gui::draw_label(canvas, label, LABEL_X, LABEL_Y, makecol(255, 255, 255), nullptr);
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
        for (int x = 0; x < CANVAS_WIDTH; ++x) {
            bool inside = x >= LABEL_X && x < LABEL_X + size.w && y >= LABEL_Y && y < LABEL_Y + size.h;
            if (!inside && getpixel(canvas, x, y) != BLANK)
                fail("drawn at (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the measured " +
                     std::to_string(size.w) + "x" + std::to_string(size.h));
        }
    }
}

// Shows the text as a window's title and as a tag in it, and checks the tag's size.
void check_tag(const char *text, gui::Size size)
{
    MkDialogue(ADAPTIVE, text, W_FLOATING);
    SetWindowPosition(0, 0);
    int tag = AddTag(DOWNLEFT, text);
    DisplayWin();
    int x, y, w, h;
    if (CguiObjectRect(tag, &x, &y, &w, &h) != 1)
        fail("the tag is not on the screen");
    if (w != size.w || h != size.h)
        fail("the tag is " + std::to_string(w) + "x" + std::to_string(h) + ", its label " +
             std::to_string(size.w) + "x" + std::to_string(size.h));
    CloseWin(nullptr);
    if (CguiWindowCount() != 0)
        fail("the window did not close");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_fuzzing();
    const bool screen_made = make_memory_screen();
    canvas = create_bitmap(CANVAS_WIDTH, CANVAS_HEIGHT);
    if (!screen_made || !canvas)
        fail("no screen bitmap");
    if (InitCgui(0, 0, 0, &errno, atexit) != 1)
        fail("the toolkit did not start");
    register_images();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A label is a C string: it ends at the first NUL.
    std::string text = input_text(data, size).c_str();
    gui::Label label = gui::parse_label(text.c_str());
    if (label.source != text)
        fail("the label does not keep its text");
    check_whole_characters(text, label);
    gui::Size label_size = gui::measure_label(label, nullptr);
    check_drawing_stays_inside(label, label_size);
    check_tag(text.c_str(), label_size);
    return 0;
}
