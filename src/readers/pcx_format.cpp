// ZSoft PCX: a 128-byte header, run-length encoded scan lines (each plane's line in turn), and for
// 256 colours a palette at the end of the file. Taken: 8 bits in 1 plane (a palette), 3 planes (red,
// green, blue) or 4 (alpha last, not shown), and 1 bit in 1 plane (black and white).
#include "readers/image_format.h"

namespace {

const std::size_t header_size = 128;
const std::size_t palette_size = 1 + 256 * 3;  // a byte 12, then red, green and blue of each colour

// The bytes of the encoded scan lines: a byte with its two top bits set repeats the next byte as
// often as its other six bits say, any other byte stands for itself. A run ends with its scan line.
class Runs {
public:
    explicit Runs(ByteReader bytes) : bytes_(bytes) {}

    unsigned next()
    {
        while (repeats_ == 0) {
            const unsigned code = bytes_.byte();
            if (!bytes_.ok())
                return 0;
            if ((code & 0xC0) != 0xC0)
                return code;
            repeats_ = code & 0x3F;
            value_ = bytes_.byte();
        }
        --repeats_;
        return value_;
    }

    // True when no run has been left unfinished, and nothing was missing.
    bool at_break() const { return bytes_.ok() && repeats_ == 0; }

private:
    ByteReader bytes_;
    unsigned repeats_ = 0;
    unsigned value_ = 0;
};

// The 256 colours at the end of the file, or, as other readers do, grey levels when there are none.
// Sets data_end to where the scan lines end.
Palette vga_palette(const FileBytes &file, std::size_t &data_end)
{
    Palette palette;
    data_end = file.size();
    if (file.size() >= header_size + palette_size && file[file.size() - palette_size] == 12) {
        data_end = file.size() - palette_size;
        for (std::size_t i = 0; i < 256; ++i) {
            const unsigned char *entry = &file[data_end + 1 + 3 * i];
            palette[i] = rgb(entry[0], entry[1], entry[2]);
        }
    } else {
        for (unsigned i = 0; i < 256; ++i)
            palette[i] = rgb(i, i, i);
    }
    return palette;
}

}  // namespace

bool read_pcx_image(const FileBytes &file, Picture &picture)
{
    ByteReader header(file);
    const unsigned maker = header.byte();
    header.byte();  // version
    const unsigned encoding = header.byte();
    const unsigned bits = header.byte();
    const long x_min = header.u16le(), y_min = header.u16le();
    const long x_max = header.u16le(), y_max = header.u16le();
    header.seek(65);
    const unsigned planes = header.byte();
    const long line_bytes = header.u16le();
    if (!header.ok() || file.size() < header_size || maker != 10 || encoding != 1)
        return false;
    const bool mono = bits == 1 && planes == 1;
    if (!mono && !(bits == 8 && (planes == 1 || planes == 3 || planes == 4)))
        return false;
    const long width = x_max - x_min + 1, height = y_max - y_min + 1;
    if (line_bytes < (mono ? (width + 7) / 8 : width) || height < 1)
        return false;

    std::size_t data_end = file.size();
    const Palette palette = planes == 1 && bits == 8 ? vga_palette(file, data_end) : Palette{};
    // A byte of the file stands for at most 63 bytes of the scan lines.
    std::vector<unsigned char> line(planes * static_cast<std::size_t>(line_bytes));
    if (line.size() * height > 63 * (data_end - header_size) || !picture.start(width, height))
        return false;
    Runs runs(ByteReader(file.data() + header_size, data_end - header_size));
    for (int y = 0; y < picture.height; ++y) {
        for (unsigned char &byte : line)
            byte = static_cast<unsigned char>(runs.next());
        if (!runs.at_break())
            return false;
        for (int x = 0; x < picture.width; ++x) {
            uint32_t colour;
            if (mono)
                colour = line[x / 8] & (0x80 >> x % 8) ? rgb(255, 255, 255) : 0;
            else if (planes == 1)
                colour = palette[line[x]];
            else
                colour = rgb(line[x], line[line_bytes + x], line[2 * line_bytes + x]);
            picture.set(x, y, colour);
        }
    }
    return true;
}
