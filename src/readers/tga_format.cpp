// Truevision TGA: an 18-byte header, an identification field, a colour map, then the pixels as they
// are or in run-length packets, rows from the bottom up unless the header says otherwise. Taken:
// colour-mapped pixels of 8 or 16 bits (map entries of 15, 16, 24 or 32 bits), true colour of 15,
// 16, 24 or 32 bits, grey levels of 8 bits or of 16 with alpha, and black and white with 8 pixels a
// byte (rows padded to whole bytes, run-length packets counting bytes); alpha is not shown.
#include "readers/image_format.h"

namespace {

enum Kind : unsigned { colour_mapped = 1, true_colour = 2, grey = 3 };
const unsigned runs_flag = 8;         // in the image type: the pixels come in run-length packets
const unsigned right_to_left = 0x10;  // in the descriptor
const unsigned top_down = 0x20;

// A pixel or colour map entry of 15, 16, 24 or 32 bits, stored little-endian (blue first).
uint32_t colour_of(uint32_t value, unsigned bits)
{
    if (bits <= 16) {
        auto five = [](uint32_t v) { return (v & 31) * 255 / 31; };
        return rgb(five(value >> 10), five(value >> 5), five(value));
    }
    return value & 0xFFFFFF;
}

uint32_t read_value(ByteReader &file, unsigned bytes)
{
    uint32_t value = 0;
    for (unsigned i = 0; i < bytes; ++i)
        value |= uint32_t(file.byte()) << 8 * i;
    return value;
}

struct Layout {
    unsigned kind = 0;
    bool runs = false;
    unsigned bits = 0;
    unsigned descriptor = 0;
    unsigned map_first = 0;
    std::vector<uint32_t> map;
};

bool pixel_bits_known(const Layout &layout)
{
    switch (layout.kind) {
    case colour_mapped:
        return layout.bits == 8 || layout.bits == 16;
    case true_colour:
        return layout.bits == 15 || layout.bits == 16 || layout.bits == 24 || layout.bits == 32;
    case grey:
        return layout.bits == 1 || layout.bits == 8 || layout.bits == 16;
    default:
        return false;
    }
}

// The colour of a stored pixel value.
uint32_t colour_of_pixel(const Layout &layout, uint32_t value)
{
    switch (layout.kind) {
    case colour_mapped:
        return value >= layout.map_first && value - layout.map_first < layout.map.size()
                   ? layout.map[value - layout.map_first]
                   : 0;
    case grey:
        return rgb(value & 0xFF, value & 0xFF, value & 0xFF);
    default:
        return colour_of(value, layout.bits);
    }
}

}  // namespace

bool read_tga_image(const FileBytes &file, Picture &picture)
{
    ByteReader reader(file);
    Layout layout;
    const unsigned id_size = reader.byte();
    const unsigned map_type = reader.byte();
    const unsigned type = reader.byte();
    layout.map_first = reader.u16le();
    const unsigned map_size = reader.u16le();
    const unsigned map_bits = reader.byte();
    reader.skip(4);  // origin
    const long width = reader.u16le(), height = reader.u16le();
    layout.bits = reader.byte();
    layout.descriptor = reader.byte();
    reader.skip(id_size);
    layout.kind = type & ~runs_flag;
    layout.runs = (type & runs_flag) != 0;
    if (!reader.ok() || map_type > 1 || (layout.kind == colour_mapped && map_type != 1) ||
        !pixel_bits_known(layout))
        return false;
    if (map_type == 1) {
        if (map_bits != 15 && map_bits != 16 && map_bits != 24 && map_bits != 32)
            return false;
        const unsigned entry_bytes = (map_bits + 7) / 8;
        if (reader.left() / entry_bytes < map_size)
            return false;
        layout.map.resize(map_size);
        for (uint32_t &entry : layout.map)
            entry = colour_of(read_value(reader, entry_bytes), map_bits);
    }
    // The values stored: a pixel each, or for black and white a byte of 8 pixels.
    const bool mono = layout.bits == 1;
    const long row_values = mono ? (width + 7) / 8 : width;
    const long count = row_values * height;
    const unsigned value_bytes = (layout.bits + 7) / 8;
    // Stored as they are, the values must all be there; in packets, a byte stands for at most 128.
    const std::size_t room = layout.runs ? 128 * reader.left() : reader.left() / value_bytes;
    if (room < static_cast<std::size_t>(count) || !picture.start(width, height))
        return false;

    auto place = [&](long column, long row, uint32_t pixel) {
        picture.set(layout.descriptor & right_to_left ? width - 1 - column : column,
                    layout.descriptor & top_down ? row : height - 1 - row, pixel);
    };
    auto store = [&](long i, uint32_t value) {
        const long column = i % row_values, row = i / row_values;
        if (!mono)
            return place(column, row, colour_of_pixel(layout, value));
        for (long bit = 0; bit < 8; ++bit)
            place(column * 8 + bit, row, value & (0x80 >> bit) ? rgb(255, 255, 255) : 0);
    };
    // A run-length packet, a count and one value to repeat or that many values, ends with its row.
    for (long i = 0; i < count;) {
        unsigned packet = layout.runs ? reader.byte() : 0;
        const long length = (packet & 0x7F) + 1;
        if (i % row_values + length > row_values)
            return false;
        if (packet & 0x80) {
            const uint32_t value = read_value(reader, value_bytes);
            for (long j = 0; j < length; ++j)
                store(i++, value);
        } else {
            for (long j = 0; j < length; ++j)
                store(i++, read_value(reader, value_bytes));
        }
        if (!reader.ok())
            return false;
    }
    return true;
}
