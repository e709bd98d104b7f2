// Starting, stopping and restarting the toolkit, also from inside its own callbacks.
#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/heap_in_use.h"

namespace {

// Restarts counted by the callback, and the stack address and heap use sampled at restart 10
// (index 0) and restart 1000 (index 1).
int restarts;
std::uintptr_t stack_at[2];
size_t heap_at[2];

void restart(void *);

// Each run builds this window anew, at a fixed spot and unmovable, so the Restart button is always
// at the same place on the screen.
void restart_window()
{
    MkDialogue(ADAPTIVE, "Run", W_NOMOVE);
    SetWindowPosition(100, 100);
    AddTag(DOWNLEFT, "A window like the viewer's main panel");
    AddButton(DOWNLEFT, "Restart", restart, nullptr);
    DisplayWin();
}

// As the full-screen view does: shut down, start again, build, and run a new loop.
void restart(void *)
{
    // The address of this local marks how deep on the stack the callback runs.
    int local = 0;
    ++restarts;
    for (int i : {0, 1}) {
        // Samples only at restart 10 into slot 0 and restart 1000 into slot 1; every other restart
        // skips the loop body.
        if (restarts != (i == 0 ? 10 : 1000))
            continue;
        stack_at[i] = reinterpret_cast<std::uintptr_t>(&local);
        heap_at[i] = heap_in_use();
    }
    // Shuts the toolkit down from within one of its own button callbacks, then starts it again
    // with the same arguments the fixture uses.
    DeInitCgui();
    InitCgui(0, 0, 0, &errno, atexit);
    restart_window();
    // A new event loop entered from within the callback; the stack check demands that this does
    // not leave each restart deeper than the one before.
    ProcessEvents();
    ADD_FAILURE() << "a loop of a shut-down run went on";
}

class Lifecycle : public Headless {};

TEST_F(Lifecycle, AThousandRestartsFromACallbackKeepStackAndMemoryFlat)
{
    restarts = 0;
    restart_window();
    Box button = box_of("Restart");
    // All 1000 clicks are queued before anything runs; each one lands on the Restart button of
    // whichever run is current at the time.
    for (int i = 0; i < 1000; ++i)
        CguiScriptClick(button.cx(), button.cy());
    play();
    ASSERT_EQ(restarts, 1000);
    // Equal addresses mean restart 1000 ran at the same stack depth as restart 10.
    EXPECT_EQ(stack_at[0], stack_at[1]) << "the stack grew by " << stack_at[0] - stack_at[1] << " bytes";
    // Heap use may grow by less than 64 KiB over the 990 restarts between the two samples.
    EXPECT_LT(heap_at[1], heap_at[0] + 64 * 1024)
        << "heap at restart 10: " << heap_at[0] << ", at 1000: " << heap_at[1];
    // The run that is left is a sound one: one window, which works.
    EXPECT_EQ(CguiWindowCount(), 1);
    // One more click on the surviving window must still reach its button.
    CguiScriptClick(button.cx(), button.cy());
    play();
    EXPECT_EQ(restarts, 1001);
}

TEST_F(Lifecycle, ShuttingDownInACallbackEndsTheLoop)
{
    MkDialogue(ADAPTIVE, "Last", W_FLOATING);
    AddButton(
        DOWNLEFT, "Shut down", [](void *) { DeInitCgui(); }, nullptr);
    DisplayWin();
    click_on("Shut down");
    // The queued wait is the step after the click; since the loop ends at the shut-down, it is
    // never played and stays pending.
    CguiScriptWait(5);
    play();
    EXPECT_EQ(CguiWindowCount(), 0);
    EXPECT_EQ(CguiScriptPending(), 1) << "a loop went on after the shut-down";
}

TEST_F(Lifecycle, StopProcessEventsEndsTheInnermostLoop)
{
    static std::vector<std::string> log;
    log.clear();
    // This scripted call enters a nested loop, logs, and logs again only once that loop has ended.
    CguiScriptCall([] {
        log.push_back("inner starts");
        // Queued from within the inner loop; the expected log, where "inner ended" comes before
        // "outer goes on", shows that this stop runs before the next call the outer queue already
        // held.
        CguiScriptCall([] { StopProcessEvents(); });
        ProcessEvents();
        log.push_back("inner ended");
    });
    CguiScriptCall([] { log.push_back("outer goes on"); });
    // Ends the outer loop, so the last queued call is never played: the log lacks it and one step
    // stays pending.
    CguiScriptCall([] { StopProcessEvents(); });
    CguiScriptCall([] { log.push_back("played after the outer stop"); });
    play();
    EXPECT_EQ(log, (std::vector<std::string>{"inner starts", "inner ended", "outer goes on"}));
    EXPECT_EQ(CguiScriptPending(), 1);
}

int registrations;
// Passed where atexit goes: counts each registration asked for, registers nothing, and returns 0
// as atexit does on success.
int counting_atexit(void (*)(void))
{
    ++registrations;
    return 0;
}

TEST_F(Lifecycle, StartingAgainKeepsOneExitHandlerAndARunningToolkit)
{
    registrations = 0;
    // InitCgui while the toolkit runs gives 1 and asks for no exit handler.
    EXPECT_EQ(InitCgui(0, 0, 0, &errno, counting_atexit), 1);  // already running: nothing happens
    for (int i = 0; i < 3; ++i) {
        DeInitCgui();
        EXPECT_EQ(InitCgui(0, 0, 0, &errno, counting_atexit), 1);
    }
    // Three shut-downs and starts later still no registration: the exit handler is asked for once
    // per process, not once per start.
    EXPECT_EQ(registrations, 0) << "the fixture's first start registered it for the process";
}

TEST_F(Lifecycle, ShuttingDownClosesEveryWindowAndWritesTheConfiguration)
{
    std::string path = testing::TempDir() + "zorpa_gui_config.ini";
    // Removes any file from an earlier run, so the text found at the end can only have been
    // written by this shut-down.
    std::remove(path.c_str());
    set_config_file(path.c_str());
    set_config_string("File-manager", "Show-preview", "1");
    MkDialogue(ADAPTIVE, "One", W_FLOATING);
    DisplayWin();
    MkDialogue(ADAPTIVE, "Two", 0);
    DisplayWin();
    DeInitCgui();
    EXPECT_EQ(CguiWindowCount(), 0);
    // Once shut down, the toolkit refuses to build and MkDialogue gives -1.
    EXPECT_EQ(MkDialogue(ADAPTIVE, "After", 0), -1);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The setting must have been written out in the form "key = value".
    EXPECT_NE(text.str().find("Show-preview = 1"), std::string::npos) << text.str();
    std::remove(path.c_str());
}

// In a process of its own: the shut-down registered through the atexit passed runs at exit and writes
// the configuration that changed.
TEST(LifecycleAtExit, TheRegisteredShutDownRunsAtExit)
{
    // The threadsafe style runs the statement in a newly started copy of the test binary, so the
    // exit there cannot end this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string path = testing::TempDir() + "zorpa_gui_exit.ini";
    std::remove(path.c_str());
    // The child starts the toolkit with the real atexit, changes a setting and exits; the parent
    // then reads the file, which only the registered shut-down could have written.
    EXPECT_EXIT(
        {
            set_config_file(path.c_str());
            InitCgui(0, 0, 0, &errno, atexit);
            set_config_string("palette", "name", "pepto.ini");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("name = pepto.ini"), std::string::npos) << text.str();
    std::remove(path.c_str());
}

}  // namespace
