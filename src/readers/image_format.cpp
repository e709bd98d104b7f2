/*
 * Holds the bounds checks the image readers rely on. Picture::start limits the size before it
 * allocates, and Picture::set drops writes outside the picture. ByteReader reads big- or
 * little-endian values; once any read fails, ok_ stays false and every later read returns 0.
 */
#include "readers/image_format.h"

bool Picture::start(long w, long h)
{
    // The pixel count is checked as well as each side: 16384 by 16384 has sides that fit, but it
    // is 256 Mi pixels and is refused.
    if (w < 1 || h < 1 || w > largest_image_side || h > largest_image_side || w * h > most_image_pixels)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    pixels.assign(static_cast<std::size_t>(w * h), 0);
    return true;
}

void Picture::set(long x, long y, uint32_t colour)
{
    if (x >= 0 && x < width && y >= 0 && y < height)
        pixels[static_cast<std::size_t>(y * width + x)] = colour;
}

bool ByteReader::take(std::size_t count)
{
    // Comparing with size_ - at_ cannot overflow, because at_ never passes size_.
    if (!ok_ || count > size_ - at_) {
        ok_ = false;
        return false;
    }
    at_ += count;
    return true;
}

unsigned ByteReader::byte() { return take(1) ? data_[at_ - 1] : 0; }

unsigned ByteReader::u16le() { return take(2) ? data_[at_ - 2] | data_[at_ - 1] << 8 : 0; }

uint32_t ByteReader::u32le()
{
    if (!take(4))
        return 0;
    const unsigned char *p = data_ + at_ - 4;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

unsigned ByteReader::u16be() { return take(2) ? data_[at_ - 2] << 8 | data_[at_ - 1] : 0; }

uint32_t ByteReader::u32be()
{
    if (!take(4))
        return 0;
    const unsigned char *p = data_ + at_ - 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void ByteReader::skip(std::size_t count) { take(count); }

void ByteReader::seek(std::size_t position)
{
    if (!ok_ || position > size_)
        ok_ = false;
    else
        at_ = position;
}

ByteReader ByteReader::part(std::size_t count)
{
    const std::size_t from = at_;
    if (!take(count)) {
        // The failed part has no bytes and is already marked failed, so every read from it gives
        // 0.
        ByteReader failed(data_, 0);
        failed.ok_ = false;
        return failed;
    }
    return ByteReader(data_ + from, count);
}
