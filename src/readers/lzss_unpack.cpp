#include "readers/lzss_unpack.h"

namespace readers {

namespace {

// The sizes of Allegro's LZSS: a window of 4096 bytes, copies of 3 to 18 bytes.
const int window = 4096;
const int longest = 18;
const int shortest = 3;

}  // namespace

bool lzss_unpack(const unsigned char *packed, long size, long want, std::vector<unsigned char> &out,
                 long *used)
{
    out.clear();
    // Allegro clears all of the window but its last `longest` bytes, where it starts to write.
    unsigned char text[window] = {};
    const int start = window - longest;
    int r = start;
    long at = 0;
    unsigned flags = 0;
    auto put = [&](unsigned char c) {
        text[r] = c;
        r = (r + 1) & (window - 1);
        out.push_back(c);
    };
    while (static_cast<long>(out.size()) < want) {
        if (((flags >>= 1) & 256) == 0) {  // eight flags a byte, the high byte counts them
            if (at == size)
                break;
            flags = packed[at++] | 0xFF00u;
        }
        if (flags & 1) {
            if (at == size)
                break;
            put(packed[at++]);
            continue;
        }
        if (size - at < 2) {
            at = size;
            break;
        }
        const int from = packed[at] | (packed[at + 1] & 0xF0) << 4;
        const int length = (packed[at + 1] & 0x0F) + shortest;
        at += 2;
        for (int k = 0; k < length && static_cast<long>(out.size()) < want; ++k) {
            const int p = (from + k) & (window - 1);
            if (p >= start && static_cast<long>(out.size()) <= p - start)
                return false;  // not written yet
            put(text[p]);
        }
    }
    *used = at;
    return true;
}

}  // namespace readers
