/*
 * Prepares the pictures the decoding benchmarks read and checks that the fast and literal decoders
 * agree on them. The constructor writes a seeded noise file and copies a sample into the working
 * folder, appending each name to names_ in that order, so index 0 is the noise picture and index 1
 * the real one. check_decoders_agree loads each name with both decoders and compares them row by
 * row. same_pixels reads 4 bytes per pixel, so it relies on the 32-bit depth that
 * start_bench_allegro sets first.
 */
#include "bench_pictures.h"

#include "decode/hires_picture.h"
#include "literal_decode.h"
#include "support/headless_allegro.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

const char *const NOISE_PICTURE = "noise.qel";
const char *const REAL_PICTURE = "real.qel";
const char *const REAL_SAMPLE = "tomahawk-fromzx.art";

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

Bytes noise(int count)
{
    // The fixed seed 1 makes every run write the same bytes, so timings stay comparable between
    // runs.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (unsigned char &b : bytes)
        b = static_cast<unsigned char>(byte(random));
    return bytes;
}

bool same_pixels(BITMAP *a, BITMAP *b)
{
    // Only the first PICTURE_WIDTH pixels of each of the first PICTURE_HEIGHT rows are compared,
    // so both bitmaps must be at least that large and 32 bits deep.
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
        if (std::memcmp(a->line[y], b->line[y], PICTURE_WIDTH * sizeof(uint32_t)) != 0)
            return false;
    return true;
}

}  // namespace

void start_bench_allegro()
{
    if (!start_headless_allegro())
        fail("Allegro could not be initialised");
    set_color_depth(32);
}

BenchPictures::BenchPictures()
{
    write_file(NOISE_PICTURE, noise(9009));
    names_.push_back(NOISE_PICTURE);
    const fs::path sample = fs::path(ZORPA_SAMPLES_DIR) / REAL_SAMPLE;
    std::error_code failed;
    // overwrite_existing lets a leftover copy be replaced; any other failure ends the process with
    // the error text.
    if (!fs::copy_file(sample, REAL_PICTURE, fs::copy_options::overwrite_existing, failed))
        fail("cannot copy " + sample.string() + ": " + failed.message());
    names_.push_back(REAL_PICTURE);
}

void BenchPictures::check_decoders_agree() const
{
    for (const std::string &name : names_) {
        BITMAP *fast = load_hires_picture(name.c_str());
        BITMAP *literal = literal_load_hires_picture(name.c_str());
        // A null result from either decoder counts as disagreement. fail exits at once, so the
        // bitmaps are not destroyed in that case.
        if (!fast || !literal || !same_pixels(fast, literal))
            fail("the decoders disagree on " + name);
        destroy_bitmap(fast);
        destroy_bitmap(literal);
    }
}

void fill_with_memset(BITMAP *bitmap, int byte)
{
    // The byte is repeated into all four bytes of each pixel, so 0x5A gives 0x5A5A5A5A.
    for (int y = 0; y < bitmap->h; ++y)
        std::memset(bitmap->line[y], byte, bitmap->w * sizeof(uint32_t));
}
