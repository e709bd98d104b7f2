// Image namespaces: global and per container, looked up outward, replaced in place; Refresh of a tag
// whose image came later; loading files.
#include <allegro.h>

#include <cstdio>
#include <string>

#include "support/headless_fixture.h"

namespace {

class Images : public Headless {
protected:
    // Every swatch is kept here and destroyed in TearDown, after Headless::TearDown has shut the
    // toolkit down.
    std::vector<BITMAP *> made;

    // Defaults to 16x8, so a swatch shown in full covers 128 pixels.
    BITMAP *swatch(int r, int g, int b, int w = 16, int h = 8)
    {
        BITMAP *bmp = create_bitmap(w, h);
        clear_to_color(bmp, makecol(r, g, b));
        made.push_back(bmp);
        return bmp;
    }

    void TearDown() override
    {
        Headless::TearDown();
        for (BITMAP *bmp : made)
            destroy_bitmap(bmp);
    }

    // A window at x, y with a framed container holding the tag "#name"; returns the tag's id.
    int pane(int x, int y, int *container = nullptr)
    {
        MkDialogue(ADAPTIVE, "Pane", W_FLOATING);
        SetWindowPosition(x, y);
        int c = StartContainer(DOWNLEFT, ADAPTIVE, "", W_FRAME);
        // "#preview" makes the tag show the image registered under the name preview.
        int tag = AddTag(DOWNLEFT, "#preview");
        EndContainer();
        if (container)
            *container = c;
        return tag;
    }

    // Counts pixels of colour c over the tag's rectangle.
    static int shown(int tag, gui::Rgb c) { return count_colour(box_of(tag), c); }
};

TEST_F(Images, EachContainerSeesItsOwnImageOfAName)
{
    int first = pane(50, 50);
    // Each window's tag registers "preview" under its own id, so the red and blue images live in
    // separate namespaces.
    ASSERT_EQ(RegisterImage(swatch(255, 0, 0), "preview", IMAGE_BMP, first), 1);
    DisplayWin();
    int second = pane(400, 50);
    ASSERT_EQ(RegisterImage(swatch(0, 0, 255), "preview", IMAGE_BMP, second), 1);
    DisplayWin();
    EXPECT_EQ(shown(first, {255, 0, 0}), 16 * 8);
    EXPECT_EQ(shown(second, {0, 0, 255}), 16 * 8);
    EXPECT_EQ(IsImageRegistered(made[0]), 1);
    // Only bitmaps passed to RegisterImage count as registered.
    EXPECT_EQ(IsImageRegistered(swatch(1, 1, 1)), 0);
}

TEST_F(Images, ALabelLooksOutwardThenGlobally)
{
    // Id 0 registers in the global namespace.
    ASSERT_EQ(RegisterImage(swatch(0, 255, 0), "preview", IMAGE_BMP, 0), 1);
    ASSERT_EQ(RegisterImage(swatch(255, 255, 0), "logo", IMAGE_BMP, 0), 1);
    int outer = 0;
    int tag = pane(50, 50, &outer);
    int logo = AddTag(DOWNLEFT, "#logo");
    DisplayWin();
    // Green, because no namespace nearer the tag has the name.
    EXPECT_EQ(shown(tag, {0, 255, 0}), 16 * 8);  // global, as nothing nearer has the name
    EXPECT_EQ(shown(logo, {255, 255, 0}), 16 * 8);
    // Registered with the container's own id: the window holding it gets the image, and its tags
    // find it before the global one.
    ASSERT_EQ(RegisterImage(swatch(255, 0, 255, 16, 8), "preview", IMAGE_BMP, outer), 1);
    // The tag is already shown, so Refresh is needed to pick up the nearer image.
    Refresh(tag);
    EXPECT_EQ(shown(tag, {255, 0, 255}), 16 * 8);
}

TEST_F(Images, ASecondRegistrationReplacesTheFirstInPlace)
{
    int tag = pane(50, 50);
    ASSERT_EQ(RegisterImage(swatch(255, 0, 0), "preview", IMAGE_BMP, tag), 1);
    DisplayWin();
    // The same name under the same id replaces the first image in place. The tag then takes the
    // new size, 30 by 12 = 360 pixels.
    ASSERT_EQ(RegisterImage(swatch(0, 0, 255, 30, 12), "preview", IMAGE_BMP, tag), 1);
    Refresh(tag);
    EXPECT_EQ(box_of(tag).w, 30);
    EXPECT_EQ(shown(tag, {0, 0, 255}), 30 * 12);
    // The replaced bitmap is no longer registered.
    EXPECT_EQ(IsImageRegistered(made[0]), 0);
}

TEST_F(Images, RegistrationNeedsAKnownIdAndABitmapType)
{
    BITMAP *bmp = swatch(1, 2, 3);
    // Rejected for an id that names no object, for an unknown type, or for no bitmap, each giving
    // 0.
    EXPECT_EQ(RegisterImage(bmp, "x", IMAGE_BMP, 12345), 0);
    EXPECT_EQ(RegisterImage(bmp, "x", 7, 0), 0);
    EXPECT_EQ(RegisterImage(nullptr, "x", IMAGE_BMP, 0), 0);
}

TEST_F(Images, RestartingForgetsEveryRegistration)
{
    ASSERT_EQ(RegisterImage(swatch(255, 0, 0), "logo", IMAGE_BMP, 0), 1);
    DeInitCgui();
    // Starting again after DeInitCgui leaves no earlier image behind, so "#logo" finds nothing and
    // the tag has no width.
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    EXPECT_EQ(IsImageRegistered(made[0]), 0);
    MkDialogue(ADAPTIVE, "Fresh", W_FLOATING);
    int tag = AddTag(DOWNLEFT, "#logo");
    DisplayWin();
    EXPECT_EQ(box_of(tag).w, 0);
}

TEST_F(Images, RefreshShowsTheImageRegisteredAfterTheTagWasShown)
{
    MkDialogue(ADAPTIVE, "Pane", W_FLOATING);
    SetWindowPosition(100, 100);
    // The tag is shown before any image of its name exists, so it starts with no width.
    int tag = AddTag(DOWNLEFT, "#preview");
    DisplayWin();
    EXPECT_EQ(box_of(tag).w, 0);
    BITMAP *picture = create_bitmap(32, 20);
    clear_to_color(picture, makecol(0, 255, 0));
    ASSERT_EQ(RegisterImage(picture, "preview", IMAGE_BMP, tag), 1);
    Refresh(tag);
    Box b = box_of(tag);
    EXPECT_EQ(b.w, 32);
    EXPECT_EQ(count_colour(b, {0, 255, 0}), 32 * 20);
    DeInitCgui();
    // The picture is not in made, so it is destroyed here, after the toolkit has shut down.
    destroy_bitmap(picture);
}

class LoadedImages : public Headless {
protected:
    // One file per test: ctest runs the tests side by side.
    std::string path = testing::TempDir() + "zorpa_icon_" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + ".bmp";

    // A 12x12 bitmap file: magenta (the mask colour) with a white square of 4x4 in its middle.
    void SetUp() override
    {
        Headless::SetUp();
        // In the 32-bit depth the fixture sets, the mask colour is magenta.
        BITMAP *bmp = create_bitmap(12, 12);
        clear_to_color(bmp, bitmap_mask_color(bmp));
        // Fills 4 to 7 inclusive on both axes, a 4x4 white square of 16 pixels among the 144 of
        // the bitmap.
        rectfill(bmp, 4, 4, 7, 7, makecol(255, 255, 255));
        ASSERT_EQ(save_bitmap(path.c_str(), bmp, nullptr), 0);
        destroy_bitmap(bmp);
    }

    void TearDown() override
    {
        Headless::TearDown();
        std::remove(path.c_str());
    }
};

TEST_F(LoadedImages, ATransparentImageLeavesItsMaskColourOut)
{
    for (int transparent : {1, 0}) {
        ASSERT_EQ(CguiLoadImage(path.c_str(), "cbmicon", transparent, 0), 1);
        MkDialogue(ADAPTIVE, "Icon", W_FLOATING);
        SetWindowPosition(100, 100);
        int tag = AddTag(DOWNLEFT, "#cbmicon");
        DisplayWin();
        Box b = box_of(tag);
        EXPECT_EQ(count_colour(b, {255, 255, 255}), 16);
        // When transparent, none of the 128 mask pixels are drawn and the window face shows
        // through. Otherwise they are drawn as magenta.
        EXPECT_EQ(count_colour(b, {255, 0, 255}), transparent ? 0 : 144 - 16);
        EXPECT_EQ(count_colour(b, gui::style.face), transparent ? 144 - 16 : 0);
        CloseWin(nullptr);
    }
}

TEST_F(LoadedImages, AFileThatCannotBeLoadedGivesMinusOne)
{
    EXPECT_EQ(CguiLoadImage("no-such-file.pcx", "cbmicon", 1, 0), -1);
    // The file is fine here, but 4242 names no object, so loading fails with -1.
    EXPECT_EQ(CguiLoadImage(path.c_str(), "cbmicon", 1, 4242), -1);
}

}  // namespace
