// The viewer under a long run: thousands of previews, full-screen views and openings of every window
// in a row, played through the toolkit's script on the real viewer code. At the start and the end of
// each phase it prints what the process holds (resident memory, heap, stack), so that growth shows.
//
// zorpa_soak [--headless] [--previews N] [--windows N] [--fullscreen N]
// Runs in a working folder laid out as the viewer's (./pals/, ./fonts.dat, ...) whose pictures are
// named "0-*.qel", so that their rows follow one another in the file list (run_soak.sh makes one).
// Without --headless it needs an X display: the full-screen views set real screen modes.
#include "process_figures.h"
#include "shell/fullscreen.h"
#include "shell/main_panel.h"
#include "shell/platform.h"
#include "shell/startup.h"

#include "gui/cgui.h"
#include "gui/cgui_input.h"
#include "gui/instance.h"
#include "gui/window.h"
#include "shell/palette_catalogue.h"
#include "support/headless_allegro.h"
#include "support/script_steps.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    int previews = 10000;
    int windows = 1000;
    int fullscreen = 1000;
};

// The pictures of the working folder, as the file manager lists them: the first, and how many rows.
constexpr int picture_rows = 7;
const char first_picture[] = "0-checkerboard.qel";

using Clock = std::chrono::steady_clock;
using Steps = std::function<void()>;

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "zorpa_soak: %s\n", why.c_str());
    std::fflush(stdout);
    std::_Exit(1);
}

void report(const std::string &phase, const char *when)
{
    std::printf("%-24s %-5s %s\n", phase.c_str(), when, describe(process_figures()).c_str());
    std::fflush(stdout);
}

// A step of the soak's own: it looks at the screen when it plays, as the shared steps do.
void later(Steps steps) { CguiScriptCall(std::move(steps)); }

std::string top_title()
{
    const auto &windows = gui::instance()->windows;
    return windows.empty() ? "" : windows.back()->title;
}

void expect_on_top(const char *title)
{
    later([title] {
        if (top_title() != title)
            fail(std::string("expected \"") + title + "\" on top, found \"" + top_title() + "\"");
    });
}

void expect_window_count(int count)
{
    later([count] {
        if (CguiWindowCount() != count)
            fail("expected " + std::to_string(count) + " windows, found " +
                 std::to_string(CguiWindowCount()));
    });
}

// Drags the window on top by its title bar so that its left edge lands at x, its top at y.
void drag_top_window_to(int x, int y)
{
    later([x, y] {
        const gui::Rect bar = gui::instance()->windows.back()->title_bar();
        drag_top_window(x - bar.x, y - bar.y);
    });
}

// A phase: rounds played one after the other, each adding its steps only when the one before has
// been played, so that the script stays short however many rounds there are.
struct Phase {
    std::string name;
    int rounds;
    Steps round;
};

using Phases = std::shared_ptr<const std::vector<Phase>>;

void play_rounds(Phases phases, size_t index, int done, Clock::time_point started)
{
    if (index == phases->size())
        return;
    const Phase &phase = (*phases)[index];
    if (done == 0) {
        report(phase.name, "start");
        started = Clock::now();
    }
    if (done == phase.rounds) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        report(phase.name, "end");
        std::printf("%-24s %d rounds in %.1f s, %.3f ms a round\n", phase.name.c_str(), phase.rounds,
                    ms / 1000, phase.rounds ? ms / phase.rounds : 0.0);
        later([phases, index] { play_rounds(phases, index + 1, 0, {}); });
        return;
    }
    phase.round();
    later([phases, index, done, started] { play_rounds(phases, index, done + 1, started); });
}

// The main panel alone on the screen; the windows phases start and end there.
constexpr int main_panel_only = 1;

void open_file_manager_aside()
{
    choose("File", "Show file selector");
    expect_on_top("FILE MANAGER");
    drag_top_window_to(300, 40);
}

// Moves the focus down the picture rows and back up, one row per round.
Steps next_picture()
{
    auto row = std::make_shared<int>(0);
    auto down = std::make_shared<bool>(true);
    return [row, down] {
        if (*row == 0)
            *down = true;
        if (*row == picture_rows - 1)
            *down = false;
        *row += *down ? 1 : -1;
        CguiScriptKey(*down ? KEY_DOWN : KEY_UP, 0);
    };
}

// A window opened by steps and closed by steps, with a check of what is on the screen between.
Phase open_and_close(const char *name, int rounds, Steps open, const char *title, Steps close)
{
    return {name, rounds, [open, title, close] {
                open();
                expect_on_top(title);
                close();
                expect_window_count(main_panel_only);
            }};
}

std::vector<Phase> window_phases(int rounds)
{
    return {
        open_and_close(
            "About", rounds, [] { choose("Help", "About"); }, "About ZORPA", [] { click_on("Close"); }),
        open_and_close(
            "Configuration Panel", rounds, [] { choose("Configuration", "Show panel"); },
            "Configuration Panel", [] { click_on("Save"); }),
        open_and_close(
            "file manager", rounds, [] { choose("File", "Show file selector"); }, "FILE MANAGER",
            close_top_window),
        open_and_close(
            "quit requester", rounds, [] { choose("File", "Quit"); }, "Really quit?",
            [] { click_on("~No"); }),
        open_and_close(
            "reset requester", rounds,
            [] { choose("Configuration", "Reset settings (if something went wrong)"); }, "SURE?",
            [] { click_on("~No"); }),
    };
}

// The PCX selector opens from the preview pane of a file manager, which stays open under it.
Phase pcx_selector_phase(int rounds)
{
    return {"PCX file selector", rounds, [] {
                choose("Image", "Save as PCX");
                expect_on_top("SAVE PCX IMAGE");
                CguiScriptKey(KEY_ESC, 27);
                expect_on_top("FILE MANAGER");
            }};
}

// Times each preview from the key press to the picture on the screen: the loop step that plays the key
// decodes the picture and draws the pane before the next step starts.
class PreviewClock {
public:
    Steps timed(Steps step)
    {
        return [this, step] {
            later([this] { started_ = Clock::now(); });
            step();
            later([this] {
                times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started_).count());
            });
        };
    }
    void reserve(int previews) { times_.reserve(static_cast<size_t>(std::max(previews, 0))); }
    void print() const
    {
        if (times_.empty())
            return;
        std::vector<double> sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        std::printf("preview latency median: %.3f ms\n", sorted[sorted.size() / 2]);
        std::printf("preview latency 99th percentile: %.3f ms\n", sorted[sorted.size() * 99 / 100]);
        std::printf("preview latency worst: %.3f ms\n", sorted.back());
        std::printf("previews timed: %zu\n", sorted.size());
    }

private:
    Clock::time_point started_;
    std::vector<double> times_;
};

// A key press for the full-screen view to end at; the toolkit clears the key buffer when it shuts down,
// so the press comes from Allegro's timer, whenever the buffer is empty.
volatile bool pressing_keys = false;
void press_a_key()
{
    if (pressing_keys && !keypressed())
        simulate_keypress((KEY_SPACE << 8) | ' ');
}

Phase fullscreen_phase(int rounds)
{
    return {"full-screen view", rounds, [] {
                later([] {
                    pressing_keys = true;
                    show_fullscreen(nullptr);
                });
                later([] { pressing_keys = false; });
                expect_on_top("ZORPA main panel");
            }};
}

// Opens a file manager beside the main panel and previews the first picture; the phases that need a
// preview pane or a current picture start with this.
Phase picture_in_file_manager()
{
    return {"picture in file manager", 1, [] {
                open_file_manager_aside();
                click_row(first_picture);
            }};
}

Phase close_file_manager()
{
    return {"close file manager", 1, [] {
                close_top_window();
                expect_window_count(main_panel_only);
            }};
}

std::vector<Phase> all_phases(const Options &options, PreviewClock &clock)
{
    std::vector<Phase> phases;
    auto add = [&phases](std::vector<Phase> more) { phases.insert(phases.end(), more.begin(), more.end()); };
    if (options.previews > 0)
        add({picture_in_file_manager(),
             {"preview", options.previews, clock.timed(next_picture())},
             close_file_manager()});
    if (options.windows > 0) {
        add(window_phases(options.windows));
        add({picture_in_file_manager(), pcx_selector_phase(options.windows), close_file_manager()});
    }
    if (options.fullscreen > 0) {
        if (options.headless)
            fail("full-screen views need a display");
        add({picture_in_file_manager(), fullscreen_phase(options.fullscreen)});
    }
    return phases;
}

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (!std::strcmp(argv[i], "--headless"))
            options.headless = true;
        else if (!std::strcmp(argv[i], "--previews") && has_value)
            options.previews = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--windows") && has_value)
            options.windows = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--fullscreen") && has_value)
            options.fullscreen = std::atoi(argv[++i]);
        else
            fail(std::string("unknown argument ") + argv[i]);
    }
    return options;
}

// The viewer's own start, or its headless equivalent: the screen a memory bitmap of the viewer's mode.
void start_viewer(const Options &options)
{
    if (!options.headless) {
        start_allegro_and_keyboard();
        install_quit_keys();
        install_int(press_a_key, 20);
        set_config_file("./config.ini");
        CguiScriptOnDisplay(1);
        init_viewer();
        return;
    }
    if (!start_headless_allegro() || !make_memory_screen())
        fail("Allegro did not start");
    set_config_file("./config.ini");
    if (!InitCgui(0, 0, 0, &errno, atexit))
        fail("the toolkit did not start");
    load_gui_resources();
    scan_palette_files();
}

}  // namespace

int main(int argc, char **argv)
{
    mark_stack_base(&argc);
    on_miss(fail);
    const Options options = parse(argc, argv);
    start_viewer(options);
    set_config_string("File-manager", "Show-preview", "1");
    PreviewClock clock;
    clock.reserve(options.previews);  // so that its figures do not show in the heap's
    const Phases phases = std::make_shared<const std::vector<Phase>>(all_phases(options, clock));
    CguiScriptMove(400, 300);
    later([phases] { play_rounds(phases, 0, 0, {}); });
    show_main_panel();
    report("all", "end");
    clock.print();
    std::fflush(stdout);
    return 0;
}
END_OF_MAIN()
