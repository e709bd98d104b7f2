/*
 * Tests the file manager's preview pane. With the Show-preview setting on, a focus move onto an
 * entry whose extension has a registered type calls that type's viewer with the registered data
 * and the full path. Images Allegro can load appear as a "file-preview" image scaled to fit, and
 * unreadable ones show a message. The fixture fills the folder with entries that exercise each
 * case and records every viewer call in viewer_calls. Each test queues keys, clicks and
 * CguiScriptCall checks, and play() runs them in order, so a queued check sees the state at its
 * point in the script.
 */
#include "support/browser_fixture.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "gui/images.h"
#include "gui/instance.h"
#include "gui/window.h"
#include "support/watched_fifo.h"

namespace {

using Names = std::vector<std::string>;

// One recorded viewer call. The path is copied into a std::string at call time, before viewer
// blanks the buffer, so tests compare the path as it was handed over.
struct ViewerCall {
    void *data;
    std::string path;
};
// Global because viewer is a plain function pointer and cannot capture. SetUp clears it, so each
// test counts only its own calls.
std::vector<ViewerCall> viewer_calls;

// A viewer as the program's is: it fills the pane it is given and writes into the path it gets.
void viewer(void *data, char *path)
{
    // Recorded before the memset below, which would leave an empty name.
    viewer_calls.push_back({data, path});
    // Tests look for this tag to see that the viewer's objects reach the pane and that the next
    // focus move removes them.
    AddTag(DOWNLEFT, "viewer's own tag");
    // Blanks the whole buffer, so any later use of it by the browser would find an empty name.
    std::memset(path, 0, std::strlen(path));
}

// The width of the newest window, the file manager's, which grows when the preview pane is shown.
int window_width() { return gui::instance()->windows.back()->rect.w; }

class PreviewTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        viewer_calls.clear();
        // A folder with the registered extension: the test at 69 expects the viewer to be called
        // for it as well.
        make_folder_at(folder / "album.qel");
        write_file(folder / "b.txt", "bb");
        // The upper-case extension still reaches the "qel" viewer, as the call for PIC.QEL shows.
        write_file(folder / "PIC.QEL", "picture");
        // 64x32 and plain green, so a test can check the width and a pixel of the preview as it is
        // shown.
        BITMAP *image = create_bitmap(64, 32);
        clear_to_color(image, makecol(0, 200, 0));
        save_bitmap((folder / "shot.pcx").c_str(), image, nullptr);
        destroy_bitmap(image);
        // The address of the fixture's data is what the viewer must receive unchanged; its value
        // is never read.
        RegisterFileType("qel", nullptr, &data, "", "", "C64 picture file", viewer);
    }
    // ".." album.qel b.txt config.ini PIC.QEL shot.pcx
    void open_with_preview(bool on)
    {
        // An empty config leaves the setting at its default, which the test at 59 expects to be
        // off.
        folder.use_config(on ? "[File-manager]\nShow-preview = 1\n" : "");
        FileManager("FILE MANAGER", 1);
    }
    int data = 0;
};

TEST_F(PreviewTest, OffByDefaultNothingIsPreviewed)
{
    open_with_preview(false);
    // Five downs go from ".." to shot.pcx and pass both qel entries and the image, so neither
    // viewers nor image previews may run while the setting is off.
    for (int row = 1; row <= 5; ++row)
        CguiScriptKey(KEY_DOWN, 0);
    play();
    EXPECT_TRUE(viewer_calls.empty());
    EXPECT_FALSE(shows("#file-preview"));
}

TEST_F(PreviewTest, EachFocusMoveOntoATypeCallsItsViewerWithTheDataAndThePath)
{
    open_with_preview(true);
    CguiScriptKey(KEY_DOWN, 0);  // album.qel, a folder named like the type
    CguiScriptKey(KEY_DOWN, 0);  // b.txt
    // Runs mid-script, right after album.qel's viewer added its tag, to see that the tag is
    // already gone.
    CguiScriptCall([] {
        EXPECT_TRUE(shows("b.txt")) << "another file is described by the browser itself";
        EXPECT_FALSE(shows("viewer's own tag")) << "the pane is emptied at every move";
    });
    CguiScriptKey(KEY_DOWN, 0);  // config.ini
    CguiScriptKey(KEY_DOWN, 0);  // PIC.QEL
    CguiScriptCall([] { EXPECT_TRUE(shows("viewer's own tag")); });
    CguiScriptKey(KEY_DOWN, 0);  // shot.pcx
    play();
    // Two calls, for album.qel and PIC.QEL. The browser itself describes b.txt, config.ini and
    // shot.pcx.
    ASSERT_EQ(viewer_calls.size(), 2u);
    EXPECT_EQ(viewer_calls[0].data, &data);
    EXPECT_EQ(viewer_calls[0].path, folder / "album.qel");
    EXPECT_EQ(viewer_calls[1].path, folder / "PIC.QEL");
    EXPECT_FALSE(shows("viewer's own tag"));
}

TEST_F(PreviewTest, TheViewersObjectsGoIntoThePaneAndAreLaidOut)
{
    open_with_preview(true);
    // Row 0 is ".."; its right edge marks the right edge of the list.
    Box list = row_box(0);
    // Row 4 is PIC.QEL in the listing order noted in the fixture.
    click_row(4);
    play();
    ASSERT_TRUE(shows("viewer's own tag"));
    Box tag = box_of("viewer's own tag");
    EXPECT_GT(tag.x, list.right()) << "beside the list";
    EXPECT_GT(tag.w, 0) << "laid out after the call";
    gui::Window *window = gui::instance()->windows.back().get();
    // A window widened by the pane must still fit on the screen.
    EXPECT_LE(window->rect.right(), screen->w);
}

TEST_F(PreviewTest, ImagesAllegroLoadsAreShownByTheBrowserItself)
{
    open_with_preview(true);
    // END focuses the last row, shot.pcx.
    CguiScriptKey(KEY_END, 0);
    play();
    EXPECT_TRUE(viewer_calls.empty());
    int tag = CguiFindObject("#file-preview");
    ASSERT_NE(tag, 0);
    const gui::Image *image = gui::find_image(gui::instance()->find(tag), "file-preview");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bmp->w, 64);
    // The width of 64 and a green pixel at 5,5 show the image is drawn at its own size.
    EXPECT_EQ(getpixel(image->bmp, 5, 5), makecol(0, 200, 0));
}

TEST_F(PreviewTest, ABigImageIsMadeSmallerToFit)
{
    // Replaces the fixture's image before the browser opens. 1280x480 must come out as 320x120, a
    // quarter in each direction, keeping the 8:3 shape.
    BITMAP *big = create_bitmap(1280, 480);
    clear_to_color(big, makecol(10, 20, 30));
    save_bitmap((folder / "shot.pcx").c_str(), big, nullptr);
    destroy_bitmap(big);
    open_with_preview(true);
    CguiScriptKey(KEY_END, 0);
    play();
    const gui::Image *image =
        gui::find_image(gui::instance()->find(CguiFindObject("#file-preview")), "file-preview");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bmp->w, 320);
    EXPECT_EQ(image->bmp->h, 120);
}

TEST_F(PreviewTest, AnImageThatCannotBeReadSaysSo)
{
    write_file(folder / "shot.pcx", "not a picture");
    open_with_preview(true);
    CguiScriptKey(KEY_END, 0);
    play();
    EXPECT_TRUE(shows("This image cannot be read"));
}

TEST_F(PreviewTest, CraftedImagesThatCrashedAllegrosLoadersSayTheyCannotBeRead)
{
    open_with_preview(true);
    for (const char *format : {"bmp", "lbm", "pcx", "tga"}) {
        // One seed folder per format. Only files whose names start with "regression-" are used,
        // because rfind at position 0 tests for a prefix.
        const std::string seeds = std::string(ZORPA_SEEDS_DIR) + "/" + format + "_image";
        for (const auto &file : std::filesystem::directory_iterator(seeds)) {
            const std::string name = file.path().filename().string();
            if (name.rfind("regression-", 0) != 0)
                continue;
            SCOPED_TRACE(name);
            // Every seed, whatever its format, goes in as shot.pcx, the last row. HOME then END
            // moves the focus away and back so the preview is made again.
            std::filesystem::remove(folder / "shot.pcx");
            std::filesystem::copy_file(file.path(), folder / "shot.pcx");
            CguiScriptKey(KEY_HOME, 0);
            CguiScriptKey(KEY_END, 0);
            play();
            EXPECT_TRUE(shows("This image cannot be read"));
        }
    }
}

TEST_F(PreviewTest, FifosAreListedButNeitherOpenedNorWaitedFor)
{
    std::filesystem::remove(folder / "shot.pcx");
    // Opening a fifo that has no writer would block, so any open by the browser would hang the
    // test. WatchedFifo reports whether one happened.
    WatchedFifo image(folder / "shot.pcx");
    WatchedFifo picture(folder / "a.qel");
    open_with_preview(true);
    const Names names = listed_names();
    EXPECT_NE(std::find(names.begin(), names.end(), "a.qel"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "shot.pcx"), names.end());
    CguiScriptKey(KEY_END, 0);
    // The image fifo gets the unreadable-image message without being opened.
    CguiScriptCall([] { EXPECT_TRUE(shows("This image cannot be read")); });
    CguiScriptKey(KEY_HOME, 0);
    CguiScriptKey(KEY_DOWN, 0);  // the folder album.qel
    CguiScriptKey(KEY_DOWN, 0);  // a.qel, handed to its viewer, which opens nothing here
    play();
    EXPECT_FALSE(image.opened());
    EXPECT_FALSE(picture.opened());
    // The calls are for album.qel and a.qel; the viewer, unlike the browser, may be handed a
    // fifo's path.
    ASSERT_EQ(viewer_calls.size(), 2u);
    EXPECT_EQ(viewer_calls[1].path, folder / "a.qel");
}

TEST_F(PreviewTest, TheSettingsMenuSwitchesThePreviewAndKeepsTheSetting)
{
    open_with_preview(false);
    // The width without the pane, for comparison after each switch.
    int narrow = window_width();
    click_on("Settings");
    click_on("Preview window");
    play();
    EXPECT_GT(window_width(), narrow) << "the preview window stands beside the list";
    EXPECT_NE(read_file(folder / "config.ini").find("Show-preview = 1"), std::string::npos)
        << read_file(folder / "config.ini");
    EXPECT_EQ(focused_name(), "..") << "the list keeps its place";
    // Row 4 is PIC.QEL, then three ups pass config.ini and b.txt and land on album.qel, giving the
    // two viewer calls.
    click_row(4);
    for (int up = 0; up < 3; ++up)
        CguiScriptKey(KEY_UP, 0);
    play();
    EXPECT_EQ(viewer_calls.size(), 2u) << "PIC.QEL by the mouse, album.qel by the keys";
    click_on("Settings");
    click_on("Preview window");
    play();
    EXPECT_EQ(window_width(), narrow);
    EXPECT_NE(read_file(folder / "config.ini").find("Show-preview = 0"), std::string::npos);
    // Switching the pane off keeps the focus where the keys left it.
    EXPECT_EQ(focused_name(), "album.qel");
}

TEST_F(PreviewTest, TheRunsRegistriesStartCleanAfterARestart)
{
    open_with_preview(true);
    DeInitCgui();
    // A restart without re-registering: the built-in icons must come back, but the "qel" type must
    // not.
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    EXPECT_NE(gui::find_image(nullptr, "isdirectory"), nullptr) << "the icons are registered again";
    FileManager("FILE MANAGER", 1);
    CguiScriptKey(KEY_DOWN, 0);
    // Two downs reach b.txt and pass album.qel, which gets no viewer call because no type is
    // registered.
    CguiScriptKey(KEY_DOWN, 0);
    play();
    EXPECT_TRUE(viewer_calls.empty()) << "no type survives the shut-down";
    RegisterFileType("qel", nullptr, &data, "", "", "C64 picture file", viewer);
    // Back up onto album.qel, now with the type registered again, gives exactly one call.
    CguiScriptKey(KEY_UP, 0);
    play();
    EXPECT_EQ(viewer_calls.size(), 1u);
}

}  // namespace
