// Placement by position codes and absolute pairs, container nesting and ADAPTIVE sizes, and a container
// emptied and filled again.
#include <allegro.h>

#include "gui/build.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/window.h"
#include "support/headless_fixture.h"

namespace {

// Copies of the style's gap between neighbouring objects and margin inside a container, used as
// the expected distances in every placement check below.
const int sp = gui::style.spacing;
const int margin = gui::style.margin;

// Client area origin of a window built at (100, 100).
Box client_of(int window)
{
    // Strips the border from each side and the title bar from the top. For example, a window box
    // {100, 100, 200, 150} with border 2 and title height 12 gives the client area {102, 114, 196,
    // 134}.
    Box w = box_of(window);
    int b = gui::style.border;
    return {w.x + b, w.y + b + gui::style.title_height, w.w - 2 * b, w.h - 2 * b - gui::style.title_height};
}

class Layout : public Headless {};

TEST_F(Layout, PositionCodesPlaceRelativeToThePreviousObject)
{
    // An ADAPTIVE window takes its size from its contents, which the last two checks measure.
    int win = MkDialogue(ADAPTIVE, "Layout", W_FLOATING);
    SetWindowPosition(100, 100);
    int a = AddTag(DOWNLEFT, "first");
    int b = AddTag(RIGHT, "second");
    int c = AddTag(DOWNLEFT, "third");
    // A number pair in place of a position code places the tag at that offset from the client
    // area's origin, not from the previous object.
    int d = AddTag(30, 80, "absolute");
    // DOWNLEFT after an absolute object goes one spacing below that object, back at the left
    // margin.
    int e = AddTag(DOWNLEFT, "below all");
    DisplayWin();
    Box cl = client_of(win);
    Box ba = box_of(a), bb = box_of(b), bc = box_of(c), bd = box_of(d), be = box_of(e);
    EXPECT_EQ(ba.x, cl.x + margin);
    EXPECT_EQ(ba.y, cl.y + margin);
    // RIGHT: one spacing past the previous object's right edge, on the same top line.
    EXPECT_EQ(bb.x, ba.right() + sp);
    EXPECT_EQ(bb.y, ba.y);
    EXPECT_EQ(bc.x, cl.x + margin);
    // DOWNLEFT goes below the previous object, not below the tallest one in the row.
    EXPECT_EQ(bc.y, ba.bottom() + sp);
    EXPECT_EQ(bd.x, cl.x + 30);
    EXPECT_EQ(bd.y, cl.y + 80);
    EXPECT_EQ(be.x, cl.x + margin);
    EXPECT_EQ(be.y, bd.bottom() + sp);
    // ADAPTIVE: the window ends one margin past its farthest object.
    EXPECT_EQ(cl.right(), std::max(bb.right(), bd.right()) + margin);
    EXPECT_EQ(cl.bottom(), be.bottom() + margin);
}

TEST_F(Layout, LeftInsertsBeforeThePreviousObjectAndShiftsTheRow)
{
    MkDialogue(ADAPTIVE, "Rows", W_FLOATING);
    SetWindowPosition(100, 100);
    int head = AddTag(DOWNLEFT, "head");
    int desc = AddTag(DOWNLEFT, "description");
    // LEFT puts the new object before the previous one and pushes that one right, so the second
    // LEFT lands before the separator and the row comes out in the reverse of the order the calls
    // were made.
    int sep = AddTag(LEFT, " : ");
    int file = AddTag(LEFT, "file.ini");
    DisplayWin();
    Box h = box_of(head), d = box_of(desc), s = box_of(sep), f = box_of(file);
    // The row reads file name, separator, description, each a spacing apart, from the left margin.
    EXPECT_EQ(f.x, h.x);
    EXPECT_EQ(s.x, f.right() + sp);
    EXPECT_EQ(d.x, s.right() + sp);
    EXPECT_EQ(f.y, d.y);
    EXPECT_EQ(s.y, d.y);
    // The whole row still sits one spacing under the head tag, as its first DOWNLEFT asked.
    EXPECT_EQ(d.y, h.bottom() + sp);
}

TEST_F(Layout, FirstObjectGoesToTheTopLeftWhateverItsCode)
{
    // With no previous object, none of these codes has anything to be placed against, so each must
    // give the same top-left place.
    for (int code : {CGUI_POS_LEFT, CGUI_POS_RIGHT, CGUI_POS_DOWNLEFT}) {
        int win = MkDialogue(ADAPTIVE, "First", W_FLOATING);
        SetWindowPosition(100, 100);
        int tag = AddTag(code, AUTOINDICATOR, "only");
        DisplayWin();
        Box cl = client_of(win), t = box_of(tag);
        EXPECT_EQ(t.x, cl.x + margin) << "code " << code;
        EXPECT_EQ(t.y, cl.y + margin) << "code " << code;
        // Closing the window lets the next round build a new one in which its tag is again the
        // first object.
        CloseWin(nullptr);
    }
}

TEST_F(Layout, NestedContainersPlaceTheirObjectsInsideTheirFrames)
{
    int win = MkDialogue(ADAPTIVE, "Nest", W_FLOATING);
    SetWindowPosition(50, 50);
    int top = AddTag(DOWNLEFT, "top");
    // A framed, titled container, placed like any object: one spacing below the top tag.
    int outer = StartContainer(DOWNLEFT, ADAPTIVE, "Outer", W_FRAME);
    int inner_tag = AddTag(DOWNLEFT, "in outer");
    // An unframed, untitled container set to the right of the tag inside the outer container.
    int inner = StartContainer(RIGHT, ADAPTIVE, "", 0);
    int deep = AddTag(DOWNLEFT, "deep");
    EndContainer();
    // Each EndContainer closes the innermost open container, so after two the next tag is placed
    // in the window again, below the outer container.
    EndContainer();
    int after = AddTag(DOWNLEFT, "after");
    // Width and height given instead of ADAPTIVE: this container keeps a fixed client size however
    // little it holds.
    int fixed = StartContainer(RIGHT, 120, 40, "Fixed", W_FRAME);
    EndContainer();
    DisplayWin();
    Box o = box_of(outer), it = box_of(inner_tag), in = box_of(inner), dp = box_of(deep), af = box_of(after);
    EXPECT_EQ(o.y, box_of(top).bottom() + sp);
    // The framed container's objects start inside its frame and margin; its title widens the top.
    EXPECT_GT(it.x, o.x + margin);
    EXPECT_GT(it.y, o.y + margin + 2);
    EXPECT_LT(it.right(), o.right());
    // An unframed container has no margin: its first object is at its own top-left corner.
    EXPECT_EQ(in.x, it.right() + sp);
    EXPECT_EQ(dp.x, in.x);
    EXPECT_EQ(dp.y, in.y);
    EXPECT_LE(in.right(), o.right());
    EXPECT_EQ(af.y, o.bottom() + sp);
    EXPECT_EQ(af.x, client_of(win).x + margin);
    // A fixed size is that of the client area, inside the frame.
    Box fx = box_of(fixed);
    EXPECT_GE(fx.w, 120);
    EXPECT_GE(fx.h, 40);
    // The frame may add at most 8 pixels to the fixed width.
    EXPECT_LE(fx.w, 120 + 8);
}

TEST_F(Layout, AFramedContainerIsWideEnoughForItsTitle)
{
    MkDialogue(ADAPTIVE, "Title", W_FLOATING);
    // The title is far longer than the container's only content, "x", so the width checked below
    // can only come from the title.
    int frame = StartContainer(DOWNLEFT, ADAPTIVE, "Available palettes", W_FRAME);
    AddTag(DOWNLEFT, "x");
    EndContainer();
    DisplayWin();
    EXPECT_GT(box_of(frame).w, text_length(font, "Available palettes"));
}

TEST_F(Layout, AWindowWithoutPositionIsCentredOnThePointerAndKeptOnTheScreen)
{
    struct Case {
        int px, py;
    } cases[] = {{400, 300}, {5, 5}, {795, 595}};
    for (const Case &c : cases) {
        CguiScriptMove(c.px, c.py);
        // play runs the queued move now, so the pointer is in place before the window is built and
        // positioned.
        play();
        int win = MkDialogue(200, 100, "Centred", W_FLOATING);
        DisplayWin();
        Box w = box_of(win);
        // Expected centre: the pointer, clamped so the window lies on the screen. For a window 200
        // wide, a pointer at x 5 gives max(100, min(5, 700)) = 100, left edge 0; at x 795 it gives
        // 700, right edge 800.
        int cx = std::max(w.w / 2, std::min(c.px, 800 - w.w + w.w / 2));
        int cy = std::max(w.h / 2, std::min(c.py, 600 - w.h + w.h / 2));
        // One pixel of slack, as halving an odd size loses the half pixel.
        EXPECT_NEAR(w.cx(), cx, 1) << c.px << "," << c.py;
        EXPECT_NEAR(w.cy(), cy, 1) << c.px << "," << c.py;
        EXPECT_GE(w.x, 0);
        EXPECT_LE(w.right(), 800);
        EXPECT_LE(w.bottom(), 600);
        CloseWin(nullptr);
    }
}

TEST_F(Layout, AContainerCanBeEmptiedAndFilledAgainAsThePreviewIs)
{
    MkDialogue(ADAPTIVE, "Preview", W_FLOATING);
    SetWindowPosition(100, 100);
    int pane_id = StartContainer(DOWNLEFT, ADAPTIVE, "", 0);
    AddTag(DOWNLEFT, "old contents");
    EndContainer();
    DisplayWin();
    // The pane is looked up again as a container so it can be changed after the window has been
    // shown.
    auto *pane = gui::instance()->find(pane_id)->as_container();
    // Drops the pane's objects; the first check afterwards makes sure the old tag can no longer be
    // found.
    pane->clear();
    {
        // While the scope lasts, the build calls below put their objects into the pane; the final
        // check shows the pane is no longer the build target once it ends.
        gui::TargetScope scope(pane);
        StartContainer(LEFT, ADAPTIVE, "", W_FRAME);
        AddTag(DOWNLEFT, "Image");
        EndContainer();
        AddTag(DOWNLEFT, "Image type:");
    }
    // Objects added after display have no place until the window is laid out again; the redraw
    // then paints them where the checks read them.
    pane->window()->relayout();
    gui::redraw();
    // CguiFindObject gives 0 when no object has that text.
    EXPECT_EQ(CguiFindObject("old contents"), 0);
    Box pane_box = box_of(pane_id), image = box_of("Image");
    EXPECT_GT(image.x, pane_box.x);
    EXPECT_GT(box_of("Image type:").y, image.bottom());
    EXPECT_EQ(AddTag(DOWNLEFT, "stray"), -1) << "the pane stayed the container being built";
}

}  // namespace
