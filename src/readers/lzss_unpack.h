// Allegro's LZSS, as its packfiles unpack a packed datafile or one packed object of it, over bytes
// already in memory.
#pragma once

#include <vector>

namespace readers {

// Unpacks the `size` packed bytes at `packed` until `want` bytes came out or the packed bytes end;
// *used counts the packed bytes Allegro reads to give the same bytes. Allegro's decoder leaves the
// last 18 bytes of its window unset until it writes them, so a stream that copies from them first
// gives whatever that memory held before, another time other bytes: false for such a stream (its
// bytes are not known; dat never writes one), true otherwise.
bool lzss_unpack(const unsigned char *packed, long size, long want, std::vector<unsigned char> &out,
                 long *used);

}  // namespace readers
