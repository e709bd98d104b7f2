// The file browser across runs of the toolkit: what InitCgui registers, what DeInitCgui forgets.
#include "support/browser_fixture.h"
#include "support/datafile_writer.h"

#include <allegro.h>

#include "gui/files/clipboard.h"
#include "gui/files/file_types.h"
#include "gui/files/icons.h"
#include "gui/images.h"

namespace {

using namespace gui::files;

class BrowserRunTest : public BrowserTest {};

const gui::Image *global_image(const char *name) { return gui::find_image(nullptr, name); }

// Each pass checks the run that is live, then ends it and starts the next, so three passes cover
// the first run and two restarts. The icons are looked up anew each time, since find_icon must
// answer null between runs.
TEST_F(BrowserRunTest, TheIconsAreGlobalMaskedImagesOfEachRun)
{
    for (int run = 0; run < 3; ++run) {
        for (const char *name : icon_names) {
            const gui::Image *image = global_image(name);
            ASSERT_NE(image, nullptr) << name;
            EXPECT_EQ(image->bmp, find_icon(name));
            EXPECT_TRUE(image->masked);
        }
        DeInitCgui();
        for (const char *name : icon_names)
            EXPECT_EQ(find_icon(name), nullptr) << name << " outlived the run";
        ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    }
}

TEST_F(BrowserRunTest, AReplacedIconIsTheGlobalImageAtOnce)
{
    // A datafile holding only updir, 16 by 16 in one colour, so one pixel tells the replacement
    // from the built-in icon.
    DatafileWriter().bitmap("updir", 16, 16, 10, 200, 30).save(folder / "tukicons.dat");
    // Taken before the replacement: names missing from the datafile must keep this bitmap.
    BITMAP *built_in = find_icon("makedir");
    EXPECT_EQ(ReplaceFileBrowserIcons((folder / "tukicons.dat").c_str()), 1);
    const gui::Image *updir = global_image("updir");
    ASSERT_NE(updir, nullptr);
    EXPECT_EQ(updir->bmp, find_icon("updir"));
    EXPECT_EQ(getpixel(updir->bmp, 5, 5), makecol(10, 200, 30));
    EXPECT_EQ(global_image("makedir")->bmp, built_in);

    DeInitCgui();
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    EXPECT_NE(getpixel(global_image("updir")->bmp, 5, 5), makecol(10, 200, 30))
        << "a new run starts with the built-in icons";
}

TEST_F(BrowserRunTest, TypesAndTheClipboardAreForgottenAtShutDown)
{
    RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", nullptr);
    RegisterFileType("tmp", nullptr, nullptr, "", "", "only in the first run", nullptr);
    // The flag true marks a cut.
    shared_clipboard() = {folder / "x", true};
    DeInitCgui();
    EXPECT_EQ(find_file_type("a.qel"), nullptr);
    EXPECT_EQ(shared_clipboard().path, "");
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", nullptr);
    // Only the type registered again in the new run is known; tmp was registered in the first run
    // alone.
    EXPECT_EQ(find_file_type("a.tmp"), nullptr);
    ASSERT_NE(find_file_type("a.qel"), nullptr);
    EXPECT_EQ(find_file_type("a.qel")->label, "C64 picture file");
}

}  // namespace
