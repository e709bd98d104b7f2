// Times a decode of a 9009-byte picture at 32 bits per pixel beside the algorithm written out
// literally and beside writing the same bitmap with memset.
#include "bench_pictures.h"
#include "decode/hires_picture.h"
#include "literal_decode.h"

#include <benchmark/benchmark.h>

namespace {

// Each iteration opens, reads and decodes the file and frees the bitmap, so the time includes file
// access and allocation as well as decoding.
void decode(benchmark::State &state, const std::string &picture, BITMAP *(*decoder)(const char *))
{
    for (auto _ : state) {
        BITMAP *bitmap = decoder(picture.c_str());
        benchmark::DoNotOptimize(bitmap);
        destroy_bitmap(bitmap);
    }
}

// Wraps load_hires_picture in a function with exactly the one-argument signature that decode's
// pointer takes.
BITMAP *fast_decode(const char *path) { return load_hires_picture(path); }

void memset_bitmap(benchmark::State &state)
{
    BITMAP *bitmap = create_bitmap(PICTURE_WIDTH, PICTURE_HEIGHT);
    int byte = 0;
    for (auto _ : state) {
        // The fill byte runs 1, 2, …, 255, 0, so each fill differs from the previous one;
        // ClobberMemory keeps the writes from being optimised away.
        fill_with_memset(bitmap, ++byte & 0xFF);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(bitmap);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    start_bench_allegro();
    BenchPictures pictures;
    // A disagreement exits here, before any benchmark is registered or timed.
    pictures.check_decoders_agree();
    for (const std::string &name : pictures.names()) {
        // Registers two benchmarks per picture, for example "load_hires_picture/noise.qel" and
        // "literal/noise.qel".
        benchmark::RegisterBenchmark(("load_hires_picture/" + name).c_str(), decode, name, fast_decode);
        benchmark::RegisterBenchmark(("literal/" + name).c_str(), decode, name, literal_load_hires_picture);
    }
    benchmark::RegisterBenchmark("memset/320x200x32", memset_bitmap);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
