// What the readers of the image formats share. Allegro's own image loaders trust the file: crafted
// sizes, colour maps and runs make them write past their buffers. These readers take a whole file's
// bytes, read them only through ByteReader, which never reads past their end, and write only through
// Picture::set, which drops every pixel outside the picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using FileBytes = std::vector<unsigned char>;

// The largest image read: 16 Mi pixels (64 MiB at 32 bits a pixel), no side longer than 16384.
constexpr long largest_image_side = 16384;
constexpr long most_image_pixels = 16L << 20;

constexpr uint32_t rgb(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// An image as read: its pixels as 0xRRGGBB, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // Makes the picture width by height pixels, all black; false, and nothing made, when either side
    // is below 1 or the image is larger than the largest read.
    bool start(long w, long h);
    void set(long x, long y, uint32_t colour);
};

// The colours of an indexed image; an index the file gives no colour for is black.
using Palette = std::array<uint32_t, 256>;

// Reads a file's bytes in order. A read that would go past the end of the bytes it was given fails:
// it gives 0, and so does every read after it.
class ByteReader {
public:
    explicit ByteReader(const FileBytes &bytes) : ByteReader(bytes.data(), bytes.size()) {}
    ByteReader(const unsigned char *data, std::size_t size) : data_(data), size_(size) {}

    unsigned byte();
    unsigned u16le();
    uint32_t u32le();
    unsigned u16be();
    uint32_t u32be();
    void skip(std::size_t count);
    void seek(std::size_t position);  // fails past the end
    // A reader of the next count bytes, which this one skips.
    ByteReader part(std::size_t count);

    bool ok() const { return ok_; }
    std::size_t position() const { return at_; }
    std::size_t left() const { return size_ - at_; }

private:
    bool take(std::size_t count);

    const unsigned char *data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Each reads the whole file as an image of its format into picture; false when the bytes are no image
// of that format that these readers take (then the picture is to be dropped).
bool read_bmp_image(const FileBytes &file, Picture &picture);
bool read_lbm_image(const FileBytes &file, Picture &picture);
bool read_pcx_image(const FileBytes &file, Picture &picture);
bool read_tga_image(const FileBytes &file, Picture &picture);
