// The file browser's windows on a folder of 10,000 files, headless at 800x600 and 32 bits: opening a
// file manager there and drawing its first page, and moving the focus one row with the preview window
// on, onto plain files, onto images the browser shows itself and onto files of a registered type.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "gui/cgui.h"
#include "gui/cgui_input.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/window.h"
#include "support/headless_allegro.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int file_count = 10000;

// A stand-in for the viewer's pane: a framed menu bar, a 320x200 picture and two text rows.
BITMAP *picture = nullptr;
void menu(void *) { MkMenuItem(0, "Save as PCX", "", nullptr, nullptr); }
void viewer(void *, char *)
{
    StartContainer(LEFT, ADAPTIVE, "", W_FRAME);
    MkMenuBar();
    MkMenuBarItem("Image", menu, nullptr);
    EndMenuBar();
    EndContainer();
    int tag = AddTag(DOWNLEFT, "#preview");
    AddTag(DOWNLEFT, "Image type:");
    RegisterImage(picture, "preview", IMAGE_BMP, tag);
    Refresh(tag);
    AddTag(DOWNLEFT, "Palette:");
    AddTag(RIGHT, "A palette");
}

// The folder: names that sort first for the rows the focus moves over (two of each kind, linked to
// one file each), then 10,000 text files.
class BigFolder : public ScratchFolder {
public:
    BigFolder()
    {
        const std::string &folder = path();
        picture = create_bitmap(320, 200);
        clear_to_color(picture, makecol(90, 60, 200));
        save_pcx((folder + "/0a.pcx").c_str(), picture, nullptr);
        fs::create_hard_link(folder + "/0a.pcx", folder + "/0b.pcx");
        std::ofstream(folder + "/1a.qel") << std::string(9002, '\x55');
        fs::create_hard_link(folder + "/1a.qel", folder + "/1b.qel");
        for (int i = 0; i < file_count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%05d.txt", i % 2 ? "Notes" : "notes",
                          (i * 7919) % file_count);
            std::ofstream(folder + "/" + name) << i;
        }
    }
};

void close_all_windows()
{
    while (CguiWindowCount() > 0)
        gui::close_window(gui::instance()->windows.back()->id());
}

void OpenFileManagerAndDrawFirstPage(benchmark::State &state)
{
    set_config_string("File-manager", "Show-preview", "0");
    for (auto _ : state) {
        FileManager("FILE MANAGER", 1);
        gui::redraw();
        state.PauseTiming();
        close_all_windows();
        gui::redraw();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenFileManagerAndDrawFirstPage)->Unit(benchmark::kMillisecond);

// Moves between the two rows of a kind; Arg: 0 plain files, 1 images, 2 files of the registered type.
void MoveFocusOneRowWithPreview(benchmark::State &state)
{
    // The rows: "..", 0a.pcx, 0b.pcx, 1a.qel, 1b.qel, then the text files.
    const int first_row[] = {5, 1, 3};
    const char *kind[] = {"plain files", "images", "registered type"};
    set_config_string("File-manager", "Show-preview", "1");
    FileManager("FILE MANAGER", 1);
    for (int i = 0; i < first_row[state.range(0)]; ++i)
        CguiScriptKey(KEY_DOWN, 0);
    ProcessEvents();
    bool forth = true;
    for (auto _ : state) {
        CguiScriptKey(forth ? KEY_DOWN : KEY_UP, 0);
        ProcessEvents();
        forth = !forth;
    }
    state.SetLabel(kind[state.range(0)]);
    close_all_windows();
}
BENCHMARK(MoveFocusOneRowWithPreview)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!start_headless_allegro() || !make_memory_screen())
        return 1;
    BigFolder folder;
    std::string config = folder.path() + "/../zorpa-browser-bench.ini";
    set_config_file(config.c_str());
    if (chdir(folder.path().c_str()) != 0 || !InitCgui(0, 0, 0, &errno, atexit))
        return 1;
    RegisterFileType("qel", nullptr, nullptr, "", "", "C64 picture file", viewer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DeInitCgui();
    std::remove(config.c_str());
    return 0;
}
