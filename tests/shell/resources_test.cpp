// The resources of the toolkit that start-up loads: the picture type's icon, the file browser's icons,
// the About window's datafile and the picture file type, also after the toolkit was started again.
#include "support/shell_fixture.h"

#include "shell/about_logo.h"
#include "shell/preview_pane.h"
#include "shell/startup.h"

#include "gui/files/file_types.h"
#include "gui/files/icons.h"
#include "gui/images.h"
#include "support/watched_fifo.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using gui::files::FileType;

// Loads the resources, noting the windows on top during the loading and right after it.
std::vector<WindowText> load_noting_windows()
{
    // Noting starts before loading, so windows shown during it are caught too; the tests expect a
    // list with one empty WindowText when nothing was shown.
    std::vector<WindowText> seen;
    note_and_answer({}, &seen);
    load_gui_resources();
    play();
    return seen;
}

void expect_picture_type_registered()
{
    // The type matches "qel" in any letter case, and only as the whole last extension:
    // "pic.qel.bak", a bare "qel" and "pic.qe" find no type.
    for (const char *name : {"pic.qel", "PIC.QEL", "Pic.Qel"}) {
        const FileType *type = gui::files::find_file_type(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->extension, "qel");
        // There is no handler and no data; previewing goes only through preview_picture as the
        // viewer.
        EXPECT_EQ(type->handler, nullptr);
        EXPECT_EQ(type->data, nullptr);
        EXPECT_EQ(type->icon, "cbmicon");
        EXPECT_EQ(type->label, "C64 picture file");
        EXPECT_EQ(type->viewer, preview_picture);
    }
    for (const char *name : {"pic.qel.bak", "qel", "pic.qe"})
        EXPECT_EQ(gui::files::find_file_type(name), nullptr) << name;
}

class Resources : public ShellTest {};

TEST_F(Resources, TheTypesIconIsRegisteredMaskedFromCguiiconPcx)
{
    copy_data_file("cguiicon.pcx");
    load_gui_resources();
    const gui::Image *icon = gui::find_image(nullptr, "cbmicon");
    ASSERT_NE(icon, nullptr);
    // The icon must be masked and match, pixel for pixel, cguiicon.pcx loaded directly from the
    // data folder.
    EXPECT_TRUE(icon->masked);
    BITMAP *file = load_bitmap(data_file("cguiicon.pcx").c_str(), nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(same_pixels(icon->bmp, file));
    destroy_bitmap(file);
    expect_picture_type_registered();
}

TEST_F(Resources, WithoutAnyResourceFileNothingIsShownAndTheTypeIsStillRegistered)
{
    // Taken before loading; with no tukicons.dat, the same built-in icon must still be there
    // afterwards.
    BITMAP *builtin_updir = gui::files::find_icon("updir");
    EXPECT_EQ(load_noting_windows(), std::vector<WindowText>{WindowText{}});
    EXPECT_EQ(logo_datafile, nullptr);
    EXPECT_EQ(gui::find_image(nullptr, "cbmicon"), nullptr);
    EXPECT_EQ(gui::files::find_icon("updir"), builtin_updir) << "the built-in icons stay";
    expect_picture_type_registered();
}

TEST_F(Resources, ACguiiconPcxThatCannotBeReadSafelyIsLeftOut)
{
    {
        // A fifo named cguiicon.pcx must be skipped without being opened; the block ends the
        // fifo's life before a file is copied under the same name.
        WatchedFifo fifo("cguiicon.pcx");
        EXPECT_EQ(load_noting_windows(), std::vector<WindowText>{WindowText{}});
        EXPECT_FALSE(fifo.opened());
    }
    // It crashed Allegro's PCX loader.
    fs::copy_file(std::string(ZORPA_SEEDS_DIR) + "/pcx_image/regression-sides-of-65536.pcx", "cguiicon.pcx");
    EXPECT_EQ(load_noting_windows(), std::vector<WindowText>{WindowText{}});
    EXPECT_EQ(gui::find_image(nullptr, "cbmicon"), nullptr);
    expect_picture_type_registered();
}

TEST_F(Resources, TheBrowserIconsAreReplacedFromTukiconsDat)
{
    copy_data_file("tukicons.dat");
    DATAFILE *icons = load_datafile(data_file("tukicons.dat").c_str());
    ASSERT_NE(icons, nullptr);
    load_gui_resources();
    // Every name in icon_names must exist in tukicons.dat, and the browser's icon must match that
    // object's bitmap.
    for (const char *name : gui::files::icon_names) {
        const DATAFILE *object = find_datafile_object(icons, name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(same_pixels(gui::files::find_icon(name), static_cast<BITMAP *>(object->dat))) << name;
    }
    unload_datafile(icons);
}

TEST_F(Resources, AfterARestartOneRegistrationStandsAndTheLogoComesFromTheNewDatafile)
{
    for (const char *name : {"cguiicon.pcx", "tukicons.dat", "fonts.dat"})
        copy_data_file(name);
    load_gui_resources();
    const DATAFILE *first = logo_datafile;
    ASSERT_NE(first, nullptr);

    // The toolkit is shut down and started again, and InitCgui must return 1; loading after that
    // must show nothing.
    DeInitCgui();
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    EXPECT_EQ(load_noting_windows(), std::vector<WindowText>{WindowText{}});
    ASSERT_NE(logo_datafile, nullptr);
    // A different pointer shows the datafile was loaded anew, and about_logo must return its
    // object 1.
    EXPECT_NE(logo_datafile, first);
    EXPECT_EQ(about_logo(), logo_datafile[1].dat);
    EXPECT_NE(gui::find_image(nullptr, "cbmicon"), nullptr);
    expect_picture_type_registered();

    // One registration: a focus move onto a picture previews it once.
    copy_data_file("zorpa.qel", "pic.qel");
    write_file("config.ini", "[File-manager]\nShow-preview = 1\n");
    set_config_file("./config.ini");
    FileManager("FILE MANAGER", 1);
    CguiScriptKey(KEY_END, 0);
    play();
    // One object built from "Image type:" means the viewer ran once for the focus move, so the
    // type was registered only once.
    EXPECT_EQ(objects_made_from("Image type:").size(), 1u);
    EXPECT_NE(current_picture, nullptr);
}

}  // namespace
