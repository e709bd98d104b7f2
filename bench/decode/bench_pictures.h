// The working directory and pictures the decoding benchmarks run on.
#pragma once

#include <allegro.h>

#include <filesystem>
#include <string>
#include <vector>

// Starts Allegro without a display at 32 bits per pixel and, for its lifetime, works in a fresh
// temporary directory holding an empty ./config.ini (so the built-in palette is used) and the
// pictures: a 9009-byte picture of noise and, when the samples are at hand, a real one.
class BenchPictures {
public:
    BenchPictures();
    ~BenchPictures();
    BenchPictures(const BenchPictures &) = delete;
    BenchPictures &operator=(const BenchPictures &) = delete;

    const std::vector<std::string> &names() const { return names_; }

    // Exits with a message unless both decoders give the same pixels for every picture.
    void check_decoders_agree() const;

private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
    std::vector<std::string> names_;
};

// Writes every pixel of a 32-bit 320x200 bitmap with memset: the floor for any decode.
void fill_with_memset(BITMAP *bitmap, int byte);
