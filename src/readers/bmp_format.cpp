// Windows and OS/2 bitmaps: a 14-byte file header, an information header of 12 bytes (OS/2) or of 40
// bytes or more (Windows 3 to 5), bit masks, a palette, then the pixels from the offset the file
// header gives, rows from the bottom up unless the height is negative. Taken: 1, 4 and 8 bits with a
// palette, 8 bits run-length encoded (RLE8) and 4 bits so (RLE4), 16 and 32 bits with or without bit
// masks, and 24 bits.
#include "readers/image_format.h"

namespace {

enum Compression : uint32_t { uncompressed = 0, rle8 = 1, rle4 = 2, bit_masks = 3 };

const std::size_t file_header_size = 14;

bool windows_header(uint32_t size)
{
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One colour component as a bit mask gives it, scaled to 0..255.
class Channel {
public:
    explicit Channel(uint32_t mask)
    {
        while (shift_ < 32 && !(mask >> shift_ & 1))
            ++shift_;
        while (shift_ + bits_ < 32 && (mask >> (shift_ + bits_) & 1))
            ++bits_;
        mask_ = mask;
    }

    unsigned of(uint32_t pixel) const
    {
        if (bits_ == 0)
            return 0;
        const uint64_t largest = (uint64_t(1) << bits_) - 1;
        const uint64_t value = ((pixel & mask_) >> shift_) & largest;
        return static_cast<unsigned>(value * 255 / largest);
    }

private:
    uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
};

struct Layout {
    long width = 0;
    long height = 0;
    bool top_down = false;
    unsigned bits = 0;
    uint32_t compression = uncompressed;
    uint32_t masks[3] = {0, 0, 0};  // red, green, blue
    Palette palette{};
};

bool read_layout(ByteReader &file, Layout &layout)
{
    const bool signature = file.byte() == 'B' && file.byte() == 'M';
    file.skip(8);  // file size, reserved
    const uint32_t pixels_at = file.u32le();
    const uint32_t header_size = file.u32le();
    std::size_t entry_size = 4;
    uint32_t colours = 0;
    if (header_size == 12) {
        layout.width = file.u16le();
        layout.height = file.u16le();
        file.skip(2);  // planes
        layout.bits = file.u16le();
        entry_size = 3;
    } else if (windows_header(header_size)) {
        layout.width = static_cast<int32_t>(file.u32le());
        layout.height = static_cast<int32_t>(file.u32le());
        file.skip(2);  // planes
        layout.bits = file.u16le();
        layout.compression = file.u32le();
        file.skip(12);  // image size, resolution
        colours = file.u32le();
        file.skip(4);  // colours that matter
    } else {
        return false;
    }
    if (!signature || !file.ok())
        return false;
    layout.top_down = layout.height < 0;
    if (layout.top_down)
        layout.height = -layout.height;

    const unsigned bits = layout.bits;
    if (layout.compression == bit_masks) {
        // Right after the 40 bytes of the header, whether within a longer header or after it.
        for (uint32_t &mask : layout.masks)
            mask = file.u32le();
    } else if (bits == 16) {
        layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
    } else if (bits == 32) {
        layout.masks[0] = 0xFF0000, layout.masks[1] = 0xFF00, layout.masks[2] = 0xFF;
    }
    if (bits <= 8) {
        const uint32_t most = 1u << bits;
        const uint32_t entries = colours == 0 || colours > most ? most : colours;
        file.seek(file_header_size + header_size +
                  (layout.compression == bit_masks && header_size == 40 ? 12 : 0));
        for (uint32_t i = 0; i < entries; ++i) {
            const unsigned blue = file.byte(), green = file.byte(), red = file.byte();
            if (entry_size == 4)
                file.skip(1);
            layout.palette[i] = rgb(red, green, blue);
        }
    }
    file.seek(pixels_at);

    const uint32_t c = layout.compression;
    const bool known = c == uncompressed
                           ? bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32
                       : c == rle8      ? bits == 8
                       : c == rle4      ? bits == 4
                       : c == bit_masks ? bits == 16 || bits == 32
                                        : false;
    const bool runs = c == rle8 || c == rle4;
    return known && !(runs && layout.top_down) && layout.width >= 1 && layout.height >= 1 && file.ok();
}

// The bytes of a row as stored unpacked: padded to a multiple of 4.
std::size_t row_size(const Layout &layout)
{
    return (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
}

// The rows as stored; false, with nothing made, when the file is too short to hold them.
bool read_rows(ByteReader &file, const Layout &layout, Picture &picture)
{
    const std::size_t row_bytes = row_size(layout);
    if (file.left() / row_bytes < static_cast<std::size_t>(layout.height) ||
        !picture.start(layout.width, layout.height))
        return false;
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    for (long row = 0; row < layout.height; ++row) {
        ByteReader line = file.part(row_bytes);
        const long y = layout.top_down ? row : layout.height - 1 - row;
        unsigned bits_left = 0, byte = 0;
        for (long x = 0; x < layout.width; ++x) {
            uint32_t colour;
            switch (layout.bits) {
            case 1:
            case 4:
            case 8:
                if (bits_left == 0) {
                    byte = line.byte();
                    bits_left = 8;
                }
                bits_left -= layout.bits;
                colour = layout.palette[byte >> bits_left & ((1u << layout.bits) - 1)];
                break;
            case 24: {
                const unsigned b = line.byte(), g = line.byte();
                colour = rgb(line.byte(), g, b);
                break;
            }
            default: {
                const uint32_t pixel = layout.bits == 16 ? line.u16le() : line.u32le();
                colour = rgb(red.of(pixel), green.of(pixel), blue.of(pixel));
            }
            }
            picture.set(x, y, colour);
        }
    }
    return true;
}

// Run-length encoded rows from the bottom up: pairs of a count and the pixels to repeat, or a zero
// and an escape: 0 ends the row, 1 the bitmap, 2 moves right and up by the next two bytes, and any
// other number n is followed by n pixels as they are, padded to an even number of bytes. No run or
// move may leave the rows as they would be stored unpacked, padding included (encoders fill it).
bool read_runs(ByteReader &file, const Layout &layout, Picture &picture)
{
    if (!picture.start(layout.width, layout.height))
        return false;
    const long width = static_cast<long>(row_size(layout) * 8 / layout.bits);
    const bool nibbles = layout.compression == rle4;
    // The colour of pixel i of a run from the byte that holds it.
    auto pixel = [&](unsigned i, unsigned byte) {
        return layout.palette[nibbles ? (i % 2 ? byte & 15 : byte >> 4) : byte];
    };
    long x = 0, row = 0;
    while (row < layout.height) {
        const unsigned count = file.byte(), value = file.byte();
        const long y = layout.height - 1 - row;
        if (count > 0) {
            if (x + count > width)
                return false;
            for (unsigned i = 0; i < count; ++i)
                picture.set(x++, y, pixel(i, value));
        } else if (value == 0) {
            x = 0, ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += file.byte();
            row += file.byte();
            if (x > width || row > layout.height)
                return false;
        } else {
            if (x + value > width)
                return false;
            const unsigned bytes = nibbles ? (value + 1) / 2 : value;
            ByteReader literal = file.part(bytes + bytes % 2);
            unsigned byte = 0;
            for (unsigned i = 0; i < value; ++i) {
                if (!nibbles || i % 2 == 0)
                    byte = literal.byte();
                picture.set(x++, y, pixel(i, byte));
            }
        }
        if (!file.ok())
            return false;
    }
    return true;
}

}  // namespace

bool read_bmp_image(const FileBytes &file, Picture &picture)
{
    ByteReader reader(file);
    Layout layout;
    if (!read_layout(reader, layout))
        return false;
    const bool runs = layout.compression == rle8 || layout.compression == rle4;
    return runs ? read_runs(reader, layout, picture) : read_rows(reader, layout, picture);
}
