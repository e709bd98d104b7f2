// The preview pane: what it shows of a picture file, its Image menu, files it cannot read, and the
// decoded pictures it keeps.
#include "support/shell_fixture.h"

#include "shell/picture_store.h"
#include "shell/preview_pane.h"
#include "shell/startup.h"

#include "decode/hires_picture.h"
#include "decode/palette.h"
#include "gui/instance.h"
#include "gui/window.h"
#include "support/datafile_writer.h"
#include "support/watched_fifo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Lets unique_ptr free Allegro bitmaps with destroy_bitmap, so every return path, including
// read_ppm's early ones, frees what was made.
struct BitmapDeleter {
    void operator()(BITMAP *bitmap) const { destroy_bitmap(bitmap); }
};
using BitmapPtr = std::unique_ptr<BITMAP, BitmapDeleter>;

// The reference picture: the decoder run straight on the file, against which the pane's picture is
// compared.
BitmapPtr decode(const std::string &path) { return BitmapPtr(load_hires_picture(path.c_str())); }

// A binary PPM of 320x200 as a bitmap at the current colour depth; null when it is no such file.
BitmapPtr read_ppm(const std::string &path)
{
    // Reads the text header (magic, width, height, maximum); the single get() skips the one
    // whitespace byte that separates the header from the binary pixels.
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();
    // Only the exact 320x200, maximum 255 form is accepted; a file that could not be opened leaves
    // magic empty and also gives null.
    if (magic != "P6" || width != 320 || height != 200 || maximum != 255)
        return nullptr;
    BitmapPtr bitmap(create_bitmap(width, height));
    unsigned char rgb[3];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A short file returns null partway through, and the unique_ptr frees the partly
            // filled bitmap.
            if (!file.read(reinterpret_cast<char *>(rgb), 3))
                return nullptr;
            // makecol maps each RGB triple into the current colour depth, so the render can be
            // compared with the screen.
            putpixel(bitmap.get(), x, y, makecol(rgb[0], rgb[1], rgb[2]));
        }
    return bitmap;
}

class PreviewPane : public ShellTest {
protected:
    // Each test has three pictures, a greys palette in pals/ and a config naming it, so the pane
    // uses that palette unless a test writes its own config.
    void SetUp() override
    {
        ShellTest::SetUp();
        copy_data_file("zorpa.qel");
        copy_data_file("checkerboard.qel");
        copy_data_file("gradient.qel");
        copy_data_file("pals/greys.ini", "pals/greys.ini");
        write_file("config.ini", "[palette]\nname = greys.ini\n");
        set_config_file("./config.ini");
    }
};

TEST_F(PreviewPane, ShowsTheImageMenuThePictureItsTypeAndItsPaletteRowByRow)
{
    const int pane = open_pane_window(10, 10);
    preview_in(pane, "zorpa.qel");
    EXPECT_EQ(top_window(), (WindowText{"Preview",
                                        {"Image", "#preview", "Image type:", "Art Studio hires",
                                         "Palette:", "Built-in palette in grey levels"}}));

    // The menu bar is found from its "Image" entry: that entry's parent's parent must be a frame,
    // and that frame must be the pane's first child.
    const int image = CguiFindObject("Image");
    const gui::Object *frame = gui::instance()->find(image)->parent()->parent();
    EXPECT_NE(dynamic_cast<const gui::Frame *>(frame), nullptr) << "the menu bar stands in a frame";
    const gui::Container *pane_container = gui::instance()->find(pane)->as_container();
    ASSERT_FALSE(pane_container->children().empty());
    EXPECT_EQ(pane_container->children().front().get(), frame) << "first in the pane, at its top-left";

    // The boxes are screen rectangles. The checks below require the rows to stack top to bottom,
    // each at the bar's left edge, and each value to sit on its label's row and to its right.
    const Box bar = box_of(frame->id()), picture = box_of("#preview"), type = box_of("Image type:"),
              type_value = box_of("Art Studio hires"), palette = box_of("Palette:"),
              description = box_of("Built-in palette in grey levels");
    EXPECT_LE(bar.bottom(), picture.y);
    EXPECT_LE(picture.bottom(), type.y);
    EXPECT_LE(type.bottom(), palette.y);
    for (const Box *row : {&picture, &type, &palette})
        EXPECT_EQ(row->x, bar.x) << "every row at the left margin";
    EXPECT_EQ(type_value.y, type.y);
    EXPECT_GE(type_value.x, type.right());
    EXPECT_EQ(description.y, palette.y);
    EXPECT_GE(description.x, palette.right());
}

TEST_F(PreviewPane, ShowsThePictureAsDecoded)
{
    const int pane = open_pane_window(10, 10);
    // Both files are previewed in the same pane in turn. Each time, the current picture must equal
    // a fresh decode, be the pane's own picture, and be drawn at the #preview box.
    for (const char *file : {"zorpa.qel", "checkerboard.qel"}) {
        SCOPED_TRACE(file);
        preview_in(pane, file);
        EXPECT_TRUE(same_pixels(current_picture, decode(file).get()));
        EXPECT_EQ(pane_picture(pane), current_picture);
        const Box picture = box_of("#preview");
        EXPECT_TRUE(screen_shows(current_picture, picture.x, picture.y));
    }
}

TEST_F(PreviewPane, ShowsRealPicturesAsTheirReferenceRenders)
{
    // An empty config names no palette, so the built-in one applies, the one the reference renders
    // were made with.
    write_file("config.ini", "");  // the built-in palette
    set_config_file("./config.ini");
    const int pane = open_pane_window(10, 10);
    for (const char *sample : {"ZX-FLORD.PIC", "from_hermires01.art", "tomahawk-fromzx.art"}) {
        SCOPED_TRACE(sample);
        const std::string path = samples_folder() + "/" + sample;
        // overwrite_existing lets the three samples take the same name in turn; each one's
        // reference render is the ".ppm" next to the original.
        fs::copy_file(path, "sample.qel", fs::copy_options::overwrite_existing);
        preview_in(pane, "sample.qel");
        const BitmapPtr render = read_ppm(path + ".ppm");
        ASSERT_NE(render, nullptr);
        const Box picture = box_of("#preview");
        EXPECT_TRUE(screen_shows(render.get(), picture.x, picture.y));
    }
}

TEST_F(PreviewPane, ANameInCapitalsIsPreviewedThroughTheFileManager)
{
    // Only PIC.QEL is left among the pictures, so End moves the file manager's focus onto it and
    // the upper-case extension must still be recognised.
    fs::rename("zorpa.qel", "PIC.QEL");
    fs::remove("checkerboard.qel");
    fs::remove("gradient.qel");
    load_gui_resources();
    write_file("config.ini", "[palette]\nname = greys.ini\n[File-manager]\nShow-preview = 1\n");
    set_config_file("./config.ini");
    FileManager("FILE MANAGER", 1);
    CguiScriptKey(KEY_END, 0);  // the last row: PIC.QEL
    play();
    const std::vector<std::string> labels = top_window().labels;
    const std::vector<std::string> pane = {"Image",       "#preview",
                                           "Image type:", "Art Studio hires",
                                           "Palette:",    "Built-in palette in grey levels"};
    // std::search looks for the pane's labels as one unbroken run inside the file manager window's
    // labels.
    EXPECT_NE(std::search(labels.begin(), labels.end(), pane.begin(), pane.end()), labels.end());
    EXPECT_TRUE(same_pixels(current_picture, decode("PIC.QEL").get()));
    const Box picture = box_of("#preview");
    EXPECT_TRUE(screen_shows(current_picture, picture.x, picture.y));
}

TEST_F(PreviewPane, ADescriptionWithAnUnderscoreStandsOnTwoLines)
{
    // The underscore in "Upper_Lower" breaks the line and is not drawn. The box must be at least
    // two text lines high, with one word in each half.
    write_file("pals/two.ini", "[pal]\nname = Upper_Lower\n");
    write_file("config.ini", "[palette]\nname = two.ini\n");
    set_config_file("./config.ini");
    const int pane = open_pane_window(10, 10);
    preview_in(pane, "zorpa.qel");
    const Box description = box_of("Upper_Lower");
    EXPECT_GE(description.h, 2 * text_height(font));
    const Box upper{description.x, description.y, description.w, description.h / 2};
    const Box lower{description.x, description.y + description.h / 2, description.w, description.h / 2};
    EXPECT_TRUE(text_drawn(upper, "Upper", gui::style.text));
    EXPECT_TRUE(text_drawn(lower, "Lower", gui::style.text));
    EXPECT_FALSE(text_drawn(description, "_", gui::style.text));
}

TEST_F(PreviewPane, AFileThatCannotBeReadStillGivesAPictureAndSaysSo)
{
    // A folder with the picture extension and a missing file are the two unreadable cases. Each
    // must still give a 320x200 picture, the message in place of the type, and the whole Image
    // menu.
    fs::create_directory("album.qel");
    const int pane = open_pane_window(10, 10);
    for (const char *path : {"missing.qel", "album.qel"}) {
        SCOPED_TRACE(path);
        preview_in(pane, path);
        ASSERT_NE(current_picture, nullptr);
        EXPECT_EQ(current_picture->w, 320);
        EXPECT_EQ(current_picture->h, 200);
        // Index 3 is the value beside "Image type:", after "Image", "#preview" and "Image type:".
        EXPECT_EQ(top_window().labels.at(3), "file could not be read");
        click_on("Image");
        CguiScriptCall([] {
            EXPECT_EQ(menu_entries(), (std::vector<std::string>{"Save as PCX", "-", "Show fullscreen"}));
            CguiScriptKey(KEY_ESC, 27);
        });
        play();
    }
}

TEST_F(PreviewPane, AFifoIsNeitherOpenedNorWaitedFor)
{
    // WatchedFifo records whether it was opened; the preview must decide without opening it, since
    // opening a fifo for reading can block until a writer appears.
    WatchedFifo fifo("a.qel");
    preview_in(open_pane_window(10, 10), "a.qel");
    EXPECT_FALSE(fifo.opened());
    EXPECT_EQ(top_window().labels.at(3), "file could not be read");
    ASSERT_NE(current_picture, nullptr);
    EXPECT_EQ(current_picture->w, 320);
}

TEST_F(PreviewPane, AHashInTheNameOfAFileShowsThatFileNotADatafilesObject)
{
    // "names/ha#sh.qel" matches two things: a real file of that name holding zorpa, and object
    // "SH.QEL" in datafile "names/ha" holding checkerboard. The real file must win.
    fs::create_directory("names");
    copy_data_file("zorpa.qel", "names/ha#sh.qel");
    const std::string other = read_file("checkerboard.qel");
    write_datafile("names/ha", "SH.QEL", Bytes(other.begin(), other.end()));
    const int pane = open_pane_window(10, 10);
    preview_in(pane, "names/ha#sh.qel");
    EXPECT_EQ(top_window().labels.at(3), "Art Studio hires");
    EXPECT_TRUE(same_pixels(pane_picture(pane), decode("zorpa.qel").get()));
    EXPECT_EQ(current_picture, pane_picture(pane)) << "the picture that Save as PCX writes";
    // With no file of that name, "#" still names the object, as the browser lists datafiles.
    preview_in(pane, "names/ha#SH.QEL");
    // With the capitalised name, no file matches on a case-sensitive file system, so the
    // datafile's checkerboard object is shown.
    EXPECT_TRUE(same_pixels(pane_picture(pane), decode("checkerboard.qel").get()));
}

TEST_F(PreviewPane, TheImageMenuOffersSavingAndTheFullScreenView)
{
    preview_in(open_pane_window(10, 10), "zorpa.qel");
    // Opened twice, to check the menu is the same after Esc has closed it once.
    for (int opening = 0; opening < 2; ++opening) {
        click_on("Image");
        CguiScriptCall([] {
            EXPECT_EQ(menu_entries(), (std::vector<std::string>{"Save as PCX", "-", "Show fullscreen"}));
            CguiScriptKey(KEY_ESC, 27);
        });
        play();
    }
}

TEST_F(PreviewPane, ManyPreviewsInOnePaneKeepOnlyThePicturesInUse)
{
    const int pane = open_pane_window(10, 10);
    const char *files[] = {"zorpa.qel", "checkerboard.qel"};
    int most_kept = 0;
    std::size_t heap_after_warm_up = 0;
    // 10000 previews alternate between two files. The heap size after the first 1000 is the
    // baseline, so allocations made while warming up do not count.
    for (int i = 0; i < 10000; ++i) {
        preview_in(pane, files[i % 2]);
        most_kept = std::max(most_kept, kept_picture_count());
        if (i == 999)
            heap_after_warm_up = heap_in_use();
    }
    EXPECT_LE(most_kept, 2);
    const long growth = static_cast<long>(heap_in_use()) - static_cast<long>(heap_after_warm_up);
    // The limit is one 320x200 picture at 4 bytes a pixel, 256000 bytes; growth beyond it over the
    // last 9000 previews fails the test.
    EXPECT_LT(growth, 320L * 200 * 4) << "the heap grew by " << growth << " bytes over 9000 previews";
    // i ends at 9999, which is odd, so checkerboard.qel was the last file previewed.
    EXPECT_TRUE(same_pixels(pane_picture(pane), decode("checkerboard.qel").get()));
}

TEST_F(PreviewPane, TwoPanesKeepTheirOwnPicturesAndTheCurrentOneIsTheLastDecoded)
{
    const int left = open_pane_window(0, 0), right = open_pane_window(440, 0);
    preview_in(left, "zorpa.qel");
    preview_in(right, "checkerboard.qel");
    // current_picture follows the last preview in whichever pane it happened.
    EXPECT_EQ(current_picture, pane_picture(right));
    preview_in(left, "gradient.qel");
    EXPECT_EQ(current_picture, pane_picture(left));
    EXPECT_TRUE(same_pixels(pane_picture(left), decode("gradient.qel").get()));
    EXPECT_TRUE(same_pixels(pane_picture(right), decode("checkerboard.qel").get()))
        << "the other pane's picture is kept while it shows it";
    // Only two are kept: zorpa's picture, replaced in the left pane, was let go.
    EXPECT_EQ(kept_picture_count(), 2);
    play();
    for (int pane : {left, right}) {
        // Each #preview is looked up inside its own pane's window, because both windows hold an
        // object of that name.
        const Box picture = box_of(object_in_window(gui::instance()->find(pane)->window()->id(), "#preview"));
        EXPECT_TRUE(screen_shows(pane_picture(pane), picture.x, picture.y));
    }
}

// Opened from the middle of the screen, the file manager takes its size once, when the preview is
// turned on, and keeps it and its place while the focus moves over pictures and other entries.
TEST_F(PreviewPane, TheFileManagerKeepsItsPlaceAndSizeFromTurningThePreviewOnThroughThePictures)
{
    // A 120-character palette description, wider than the pane, checks that the window does not
    // grow to fit it.
    write_file("pals/long.ini", "[pal]\nname = " + std::string(120, 'd') + "\n");
    write_file("config.ini", "[palette]\nname = long.ini\n");
    set_config_file("./config.ini");
    load_gui_resources();
    // The mouse is moved to the middle of the screen before the file manager opens.
    CguiScriptMove(400, 300);
    play();
    FileManager("FILE MANAGER", 1);
    choose("Settings", "Preview window");
    play();
    // The file manager is the last window after the preview setting is turned on; its rect then is
    // the one every later step must keep.
    const gui::Window &window = *gui::instance()->windows.back();
    const gui::Rect on = window.rect;
    EXPECT_LE(on.right(), screen->w);
    EXPECT_LE(on.bottom(), screen->h);
    // ".." pals checkerboard.qel config.ini gradient.qel zorpa.qel
    for (int row = 1; row <= 5; ++row) {
        // Each step moves the focus down one row, onto pictures and other entries alike, and the
        // rect must not move or resize.
        CguiScriptKey(KEY_DOWN, 0);
        play();
        SCOPED_TRACE(row);
        EXPECT_EQ(window.rect.x, on.x);
        EXPECT_EQ(window.rect.y, on.y);
        EXPECT_EQ(window.rect.w, on.w);
        EXPECT_EQ(window.rect.h, on.h);
    }
    const gui::Object *picture = gui::instance()->find(CguiFindObject("#preview"));
    ASSERT_NE(picture, nullptr);
    const gui::Rect shown = picture->visible_rect();
    EXPECT_EQ(shown.w, 320);
    EXPECT_EQ(shown.h, 200) << "the whole picture in view";
    EXPECT_TRUE(screen_shows(current_picture, shown.x, shown.y));
    const gui::Container *pane = picture->parent();
    EXPECT_FALSE(pane->scrolls()) << "the picture and its two text lines fit";
    const gui::Object *description = gui::instance()->find(CguiFindObject(std::string(120, 'd').c_str()));
    ASSERT_NE(description, nullptr);
    // Narrower than its full rect, so the long description is clipped at the pane's edge instead
    // of widening it.
    EXPECT_LT(description->visible_rect().w, description->rect.w) << "cut at the edge of the pane";
}

// What a newcomer sees first: each palette of data/ names itself in the pane, whole.
TEST_F(PreviewPane, EveryShippedPaletteShowsItsDescriptionWholeInTheFileManagersPane)
{
    fs::remove("checkerboard.qel");
    fs::remove("gradient.qel");
    write_file("config.ini", "[File-manager]\nShow-preview = 1\n");
    set_config_file("./config.ini");
    load_gui_resources();
    FileManager("FILE MANAGER", 1);
    // Every file in data/pals is copied and named in the config in turn; flush_config_file writes
    // the setting out before the preview runs.
    for (const auto &entry : fs::directory_iterator(data_file("pals"))) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        copy_data_file("pals/" + name, "pals/" + name);
        set_config_string("palette", "name", name.c_str());
        flush_config_file();
        // Home then End forces a focus move onto zorpa.qel even when it already had the focus, so
        // each palette gets a fresh preview.
        CguiScriptKey(KEY_HOME, 0);
        CguiScriptKey(KEY_END, 0);  // zorpa.qel, the last row
        play();
        // Pushing and popping the config state reads the palette's own [pal] name and then returns
        // to the shell's config file.
        push_config_state();
        set_config_file(("pals/" + name).c_str());
        const std::string description = get_config_string("pal", "name", "");
        pop_config_state();
        const gui::Object *tag = gui::instance()->find(CguiFindObject(description.c_str()));
        ASSERT_NE(tag, nullptr);
        // Equal visible and full sizes mean no part of the description is cut.
        const gui::Rect seen = tag->visible_rect(), whole = tag->screen_rect();
        EXPECT_EQ(seen.w, whole.w);
        EXPECT_EQ(seen.h, whole.h);
    }
}

}  // namespace
