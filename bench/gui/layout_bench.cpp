// Time to lay out and draw a window of 500 tags, headless (the screen a memory bitmap).
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "gui/cgui.h"
#include "support/headless_allegro.h"

namespace {

void start()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    start_headless_allegro();
    make_memory_screen();
    InitCgui(0, 0, 0, &errno, atexit);
}

// 25 rows of 20 tags, as a long list of labels would be.
void BM_LayOutAndDrawWindowOf500Tags(benchmark::State &state)
{
    start();
    char text[16];
    for (auto _ : state) {
        MkDialogue(ADAPTIVE, "Five hundred tags", W_FLOATING);
        SetWindowPosition(0, 0);
        for (int i = 0; i < 500; ++i) {
            std::snprintf(text, sizeof text, "t%03d", i);
            if (i % 20)
                AddTag(RIGHT, text);
            else
                AddTag(DOWNLEFT, text);
        }
        DisplayWin();  // lays out, draws into the back buffer and copies it to the screen
        state.PauseTiming();
        CloseWin(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayOutAndDrawWindowOf500Tags)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
