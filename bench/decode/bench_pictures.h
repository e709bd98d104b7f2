// The working directory and pictures the decoding benchmarks run on.
#pragma once

#include "support/scratch_folder.h"

#include <allegro.h>

#include <string>
#include <vector>

// Starts Allegro headless as the viewer starts it, at 32 bits per pixel.
void start_bench_allegro();

// For its lifetime, a scratch run folder (whose empty ./config.ini gives the built-in palette)
// holding the pictures: a 9009-byte picture of noise and, when the samples are at hand, a real one.
class BenchPictures {
public:
    BenchPictures();

    const std::vector<std::string> &names() const { return names_; }

    // Exits with a message unless both decoders give the same pixels for every picture.
    void check_decoders_agree() const;

private:
    RunFolder directory_;
    std::vector<std::string> names_;
};

// Writes every pixel of a 32-bit 320x200 bitmap with memset: the floor for any decode.
void fill_with_memset(BITMAP *bitmap, int byte);
