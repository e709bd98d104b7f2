#include "readers/datafile_objects.h"

#include <cstdint>

namespace readers {

namespace {

// Allegro keeps sides and glyph sizes in signed 16-bit fields here and there.
const long largest_side = 32767;
// What Allegro allocates beside the pixels of one bitmap: its structure and one pointer a line.
long bitmap_memory(long w, long h, long bytes_per_pixel) { return 128 + h * 8 + w * h * bytes_per_pixel; }

// Bytes a pixel takes in the file for the depths Allegro's bitmap reader knows (-32: with alpha);
// 0 for any other.
long stored_pixel_bytes(long bits)
{
    switch (bits) {
    case 8:
        return 1;
    case 15:
    case 16:
        return 2;
    case 24:
    case 32:
        return 3;  // red, green and blue
    case -32:
        return 4;
    default:
        return 0;
    }
}

// The size and pixels that follow a depth, read as Allegro's bitmap reader reads them; a glyph of
// a colour font may be empty, a bitmap object may not. Allegro may convert the bitmap to another
// depth as it reads it, and then holds both at once.
bool pixels_are_sound(DatafileReader &in, long bits, bool may_be_empty, MemoryBudget &budget)
{
    long w, h;
    const long pixel_bytes = stored_pixel_bytes(bits);
    if (!pixel_bytes || !in.word(w) || !in.word(h) || w > largest_side || h > largest_side)
        return false;
    if (!may_be_empty && (w < 1 || h < 1))
        return false;
    return in.skip(w * h * pixel_bytes) && budget.spend(2 * bitmap_memory(w, h, 4));
}

// One line of an 8-bit RLE sprite: signed counts, of pixels that follow (positive) or of pixels
// skipped (negative), up to a 0. Drawing it must stay within the sprite's width.
bool rle8_line_is_sound(DatafileReader &in, long w)
{
    long x = 0, count;
    while (in.byte(count)) {
        count = static_cast<int8_t>(count);
        if (count == 0)
            return true;
        const long pixels = count > 0 ? count : -count;
        if (pixels > w - x || (count > 0 && !in.skip(count)))
            return false;
        x += pixels;
    }
    return false;  // the sprite's bytes end before the line does
}

// The RLE data of deeper sprites as Allegro's loader reads it into a buffer of `size` bytes: for
// 15 and 16 bits little-endian 16-bit counts (the end of a line 0xF81F) and 16-bit pixels; for 24
// and 32 bits 32-bit counts (the end of a line 0xFF00FF) and pixels of 3 bytes, or 4 with alpha,
// each kept as 4 bytes.
bool deep_rle_is_sound(DatafileReader &in, long bits, bool alpha, long w, long h, long size)
{
    const bool wide = bits > 16;
    const long unit = wide ? 4 : 2;
    const long end_of_line = wide ? 0xFF00FF : 0xF81F;
    const long pixel_bytes = wide ? (alpha ? 4 : 3) : 2;
    long written = 0;
    for (long y = 0; y < h; ++y) {
        long x = 0, count;
        for (;;) {
            if (!(wide ? in.little_number(count) : in.little_word(count)))
                return false;
            written += unit;
            if (count == end_of_line)
                break;
            if (!wide)
                count = static_cast<int16_t>(count);
            // At 15 bits Allegro ends a line in memory with 0x7C1F: a count of that would end it early.
            if (bits == 15 && count == 0x7C1F)
                return false;
            const long pixels = count > 0 ? count : -count;
            if (pixels > w - x)
                return false;
            x += pixels;
            if (count > 0) {
                if (!in.skip(count * pixel_bytes))
                    return false;
                written += count * unit;
            }
        }
        if (written > size)
            return false;
    }
    return written <= size;
}

bool mono_glyph_is_sound(DatafileReader &in, MemoryBudget &budget)
{
    long w, h;
    if (!in.word(w) || !in.word(h) || w > largest_side || h > largest_side)
        return false;
    const long bytes = (w + 7) / 8 * h;
    return in.skip(bytes) && budget.spend(32 + bytes);
}

}  // namespace

bool bitmap_is_sound(DatafileReader &in, MemoryBudget &budget)
{
    long bits;
    return in.signed_word(bits) && pixels_are_sound(in, bits, false, budget);
}

bool rle_sprite_is_sound(DatafileReader &in, MemoryBudget &budget)
{
    long bits, w, h, size;
    if (!in.signed_word(bits) || !in.word(w) || !in.word(h) || !in.number(size))
        return false;
    const bool alpha = bits < 0;
    if (alpha)
        bits = -bits;
    if (bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if ((alpha && bits != 32) || w < 1 || h < 1 || w > largest_side || h > largest_side || size < 0)
        return false;
    // The sprite, and a bitmap it is drawn into and a sprite made from that when its depth changes.
    if (!budget.spend(size + 64 + 2 * bitmap_memory(w, h, 4)))
        return false;
    if (bits != 8)
        return deep_rle_is_sound(in, bits, alpha, w, h, size);
    DatafileReader sprite(in.here(), size);
    if (!in.skip(size))
        return false;
    for (long y = 0; y < h; ++y)
        if (!rle8_line_is_sound(sprite, w))
            return false;
    return true;
}

bool font_is_sound(DatafileReader &in, MemoryBudget &budget)
{
    long format, ranges;
    // Formats 8, 16 and -1 are those of Allegro before 3.9, which no tool of today writes.
    if (!in.signed_word(format) || format != 0 || !in.word(ranges) || ranges < 1)
        return false;
    for (long range = 0; range < ranges; ++range) {
        long kind, first, last;
        if (!in.byte(kind) || !in.number(first) || !in.number(last))
            return false;
        // An empty range (the last character just before the first) is what dat writes for an empty image.
        if (first < 0 || last < first - 1 || last == INT32_MAX)
            return false;
        const long glyphs = last - first + 1;
        const bool mono = kind == 1 || kind == 255;
        const long depth = kind == 0 ? 8 : kind;  // the depth of a colour range's glyphs
        if (!budget.spend(64 + glyphs * 8))
            return false;
        for (long glyph = 0; glyph < glyphs; ++glyph)
            if (!(mono ? mono_glyph_is_sound(in, budget)
                       : depth > 0 && pixels_are_sound(in, depth, true, budget)))
                return false;
    }
    return true;
}

bool sample_is_sound(DatafileReader &in, MemoryBudget &budget)
{
    long bits, frequency, length;
    if (!in.signed_word(bits) || !in.word(frequency) || !in.number(length))
        return false;
    const long channels = bits < 0 ? 2 : 1;
    if (bits < 0)
        bits = -bits;
    if ((bits != 8 && bits != 16) || length < 0)
        return false;
    const long bytes = length * channels * (bits / 8);
    return in.skip(bytes) && budget.spend(64 + bytes);
}

bool midi_is_sound(DatafileReader &in, MemoryBudget &budget)
{
    long divisions;
    if (!in.word(divisions) || !budget.spend(1024))
        return false;
    for (int track = 0; track < 32; ++track) {
        long length;
        if (!in.number(length) || length < 0 || !in.skip(length) || !budget.spend(32 + length))
            return false;
    }
    return true;
}

}  // namespace readers
