#include "datafile_check.h"

#include <allegro.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

const long most_bytes = 64L << 20;   // a datafile larger than this, unpacked, is not one of ours
const int largest_side = 4096;
const int deepest_nesting = 16;
const int prop_id = DAT_ID('p', 'r', 'o', 'p');

// The bytes of the file as Allegro reads them after its own magic number, unpacked.
bool read_unpacked(const char *path, std::vector<unsigned char> &bytes) {
    PACKFILE *f = pack_fopen(path, F_READ_PACKED);
    if (!f) return false;
    unsigned char block[4096];
    long got;
    while ((got = pack_fread(block, sizeof block, f)) > 0) {
        bytes.insert(bytes.end(), block, block + got);
        if (static_cast<long>(bytes.size()) > most_bytes) break;
    }
    bool ok = !pack_ferror(f) && static_cast<long>(bytes.size()) <= most_bytes;
    pack_fclose(f);
    return ok;
}

// The kinds of object whose loading is safe to leave to Allegro once their sizes are checked; a
// datafile with any other kind is refused (Allegro calls through a null pointer on some).
bool known(long type) {
    switch (type) {
    case DAT_DATA:
    case DAT_FILE:
    case DAT_BITMAP:
    case DAT_PALETTE:
    case DAT_ID('i', 'n', 'f', 'o'):  // the grabber's information
    case DAT_FONT: return true;
    default: return false;
    }
}

class Walker {
public:
    Walker(const unsigned char *data, long size) : data_(data), size_(size) {}

    // The objects of a datafile: a count, then each object after its properties.
    bool objects(int depth) {
        long count;
        if (depth > deepest_nesting || !number(count) || count < 0) return false;
        for (long i = 0; i < count; ++i)
            if (!object(depth)) return false;
        return true;
    }

    bool word(long &value) {
        if (size_ - at_ < 2) return false;
        value = static_cast<int16_t>(data_[at_] << 8 | data_[at_ + 1]);
        at_ += 2;
        return true;
    }

    bool number(long &value) {
        if (size_ - at_ < 4) return false;
        uint32_t v = uint32_t(data_[at_]) << 24 | uint32_t(data_[at_ + 1]) << 16 | uint32_t(data_[at_ + 2]) << 8 |
                     data_[at_ + 3];
        value = static_cast<int32_t>(v);
        at_ += 4;
        return true;
    }

    bool at_end() const { return at_ == size_; }

private:
    bool skip(long n) {
        if (n < 0 || n > size_ - at_) return false;
        at_ += n;
        return true;
    }

    bool object(int depth) {
        long type;
        if (!number(type)) return false;
        while (type == prop_id) {
            long property, length;
            if (!number(property) || !number(length) || !skip(length) || !number(type)) return false;
        }
        if (!known(type)) return false;
        long stored, unpacked;
        if (!number(stored) || !number(unpacked) || unpacked < 0) return false;
        const bool compressed = stored < 0;
        const long length = compressed ? -stored : stored;
        if (length < 0 || length > size_ - at_) return false;
        if (type == DAT_FILE || type == DAT_BITMAP) {
            if (compressed || length != unpacked) return false;
            Walker inner(data_ + at_, length);
            if (type == DAT_FILE ? !(inner.objects(depth + 1) && inner.at_end()) : !inner.bitmap(length)) return false;
        }
        return skip(length);
    }

    bool bitmap(long length) {
        long bits, w, h;
        if (!word(bits) || !word(w) || !word(h)) return false;
        int bytes_per_pixel;
        switch (bits) {
        case 8: bytes_per_pixel = 1; break;
        case 15:
        case 16: bytes_per_pixel = 2; break;
        case 24:
        case 32: bytes_per_pixel = 3; break;   // stored as red, green and blue
        case -32: bytes_per_pixel = 4; break;  // with alpha
        default: return false;
        }
        if (w < 1 || h < 1 || w > largest_side || h > largest_side) return false;
        return length >= 6 + w * h * bytes_per_pixel;
    }

    const unsigned char *data_;
    long size_;
    long at_ = 0;
};

}  // namespace

bool datafile_is_sound(const char *path) {
    std::vector<unsigned char> bytes;
    if (!path || !read_unpacked(path, bytes)) return false;
    Walker walker(bytes.data(), static_cast<long>(bytes.size()));
    long magic;
    return walker.number(magic) && magic == DAT_MAGIC && walker.objects(0);
}
