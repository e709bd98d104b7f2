// How long the file browser takes to list a folder of 10,000 files: reading with the sizes and dates,
// then sorting; and the sort alone.
#include "gui/files/listing.h"
#include "support/headless_allegro.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

using namespace gui::files;

namespace {

// Used both for the number of files created and in the benchmarks' names.
constexpr int file_count = 10000;

// A temporary folder of file_count small files with mixed-case names in no particular order.
class BigFolder : public ScratchFolder {
public:
    BigFolder()
    {
        std::mt19937 random(1);
        for (int i = 0; i < file_count; ++i) {
            char name[40];
            // Names look like "pic_<8 hex digits>.PCX" for i = 0 and "Pic_<8 hex digits>.qel" for
            // i = 1. Every third file, starting at i = 0, gets PCX, which gives 3334 PCX and 6666
            // qel files.
            std::snprintf(name, sizeof name, "%s_%08x.%s", i % 2 ? "Pic" : "pic",
                          static_cast<unsigned>(random()), i % 3 ? "qel" : "PCX");
            std::ofstream(path() + "/" + name) << i;
        }
    }
};

const BigFolder &big_folder()
{
    // The function-local static builds the folder once, on first use, and both benchmarks share
    // it. Both call this before their timed loops, so creating the folder is never timed.
    static BigFolder folder;
    return folder;
}

void ListAndSortTenThousandFiles(benchmark::State &state)
{
    Location location = folder_location(big_folder().path());
    ListOptions options;
    // Arg 0 uses an empty mask and lists every file; Arg 1 uses the mask "*.qel".
    options.masks = state.range(0) ? "*.qel" : "";
    for (auto _ : state) {
        Listing listing = list_location(location, options);
        benchmark::DoNotOptimize(listing.entries.data());
    }
    state.SetLabel(options.masks.empty() ? "all files" : "masked *.qel");
}
BENCHMARK(ListAndSortTenThousandFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SortTenThousandEntries(benchmark::State &state)
{
    // The folder is listed once. Each iteration copies and reshuffles it with timing paused, so
    // only std::sort is measured. Seed 2 makes the sequence of shuffles the same on every run,
    // while the generator's advance gives each iteration a different order.
    std::vector<Entry> listed = list_location(folder_location(big_folder().path()), {}).entries;
    std::mt19937 random(2);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Entry> entries = listed;
        std::shuffle(entries.begin(), entries.end(), random);
        state.ResumeTiming();
        std::sort(entries.begin(), entries.end(), shown_before);
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(SortTenThousandEntries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Returns status 1, running no benchmarks, if Allegro cannot start.
    if (!start_headless_allegro())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
