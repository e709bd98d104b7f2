// Deluxe Paint's IFF pictures: a FORM of type ILBM (bit planes) or PBM (a byte a pixel) holding the
// chunks BMHD (sizes and compression), CMAP (the palette) and BODY (the rows, each plane's row in
// turn for ILBM, as they are or packed by ByteRun1). Taken: 1 to 8 planes, with or without a mask
// plane (not shown).
#include "readers/image_format.h"

#include <algorithm>

namespace {

uint32_t chunk_id(const char (&name)[5])
{
    return uint32_t(name[0]) << 24 | uint32_t(name[1]) << 16 | uint32_t(name[2]) << 8 | uint32_t(name[3]);
}

const unsigned mask_plane = 1;  // the masking of BMHD that stores a mask as one more plane

struct Header {
    long width = 0;
    long height = 0;
    unsigned planes = 0;
    unsigned masking = 0;
    unsigned compression = 0;
};

// The bytes of the rows: as they are, or packed by ByteRun1, where a count n from 0 to 127 is followed
// by n + 1 bytes as they are, one from -1 to -127 by a byte to repeat 1 - n times, and -128 stands for
// nothing. Each row of each plane is packed on its own: no run goes on past it.
class Body {
public:
    Body(ByteReader bytes, bool packed) : bytes_(bytes), packed_(packed) {}

    unsigned next()
    {
        if (!packed_)
            return bytes_.byte();
        while (literal_ == 0 && repeats_ == 0) {
            const int count = static_cast<signed char>(bytes_.byte());
            if (!bytes_.ok())
                return 0;
            if (count >= 0) {
                literal_ = count + 1;
            } else if (count != -128) {
                repeats_ = 1 - count;
                value_ = bytes_.byte();
            }
        }
        if (literal_ > 0) {
            --literal_;
            return bytes_.byte();
        }
        --repeats_;
        return value_;
    }

    // True when no run has been left unfinished, and nothing was missing.
    bool at_break() const { return bytes_.ok() && literal_ == 0 && repeats_ == 0; }

private:
    ByteReader bytes_;
    bool packed_;
    int literal_ = 0;
    int repeats_ = 0;
    unsigned value_ = 0;
};

}  // namespace

bool read_lbm_image(const FileBytes &file, Picture &picture)
{
    ByteReader form(file);
    if (form.u32be() != chunk_id("FORM"))
        return false;
    const std::size_t form_size = form.u32be();
    const uint32_t type = form.u32be();
    if (!form.ok() || (type != chunk_id("ILBM") && type != chunk_id("PBM ")))
        return false;
    // The size counts the type just read; a FORM may claim more than the file holds.
    ByteReader chunks = form.part(form_size < 4 ? 0 : std::min(form_size - 4, form.left()));

    Header header;
    bool have_header = false;
    Palette palette{};
    ByteReader body(nullptr, 0);
    bool have_body = false;
    while (chunks.ok() && chunks.left() >= 8) {
        const uint32_t id = chunks.u32be();
        const uint32_t size = chunks.u32be();
        ByteReader chunk = chunks.part(size);
        chunks.skip(std::min<std::size_t>(size % 2, chunks.left()));
        if (id == chunk_id("BMHD")) {
            header.width = chunk.u16be();
            header.height = chunk.u16be();
            chunk.skip(4);  // position
            header.planes = chunk.byte();
            header.masking = chunk.byte();
            header.compression = chunk.byte();
            have_header = chunk.ok();
        } else if (id == chunk_id("CMAP")) {
            for (uint32_t &colour : palette) {
                if (chunk.left() < 3)
                    break;
                const unsigned red = chunk.byte(), green = chunk.byte();
                colour = rgb(red, green, chunk.byte());
            }
        } else if (id == chunk_id("BODY")) {
            body = chunk;
            have_body = true;
        }
    }
    const bool chunky = type == chunk_id("PBM ");
    if (!chunks.ok() || !have_header || !have_body || header.compression > 1 ||
        (chunky ? header.planes != 8 : header.planes < 1 || header.planes > 8))
        return false;

    // Rows of bit planes are padded to a multiple of 16 bits, rows of bytes to an even length. As they
    // are, the rows must all be in the body; packed, a byte of it stands for at most 128.
    const std::size_t row_size = chunky ? (header.width + 1) / 2 * 2 : (header.width + 15) / 16 * 2;
    const unsigned rows_per_line = chunky ? 1 : header.planes + (header.masking == mask_plane ? 1 : 0);
    const std::size_t room = header.compression == 1 ? 128 * body.left() : body.left();
    if (room < row_size * rows_per_line * header.height || !picture.start(header.width, header.height))
        return false;
    Body rows(body, header.compression == 1);
    std::vector<unsigned char> row(row_size);
    std::vector<unsigned> indices(header.width);
    for (long y = 0; y < header.height; ++y) {
        std::fill(indices.begin(), indices.end(), 0);
        for (unsigned plane = 0; plane < rows_per_line; ++plane) {
            for (unsigned char &byte : row)
                byte = static_cast<unsigned char>(rows.next());
            if (!rows.at_break())
                return false;
            for (long x = 0; x < header.width; ++x) {
                if (chunky)
                    indices[x] = row[x];
                else if (plane < header.planes && row[x / 8] & (0x80 >> x % 8))
                    indices[x] |= 1u << plane;
            }
        }
        for (long x = 0; x < header.width; ++x)
            picture.set(x, y, palette[indices[x] & 0xFF]);
    }
    return true;
}
