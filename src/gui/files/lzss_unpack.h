// Allegro's LZSS, as its packfiles unpack a packed datafile or one packed object of it, run by
// Allegro's own decoder over bytes already in memory.
#ifndef ZORPA_GUI_FILES_LZSS_UNPACK_H
#define ZORPA_GUI_FILES_LZSS_UNPACK_H

#include <vector>

namespace gui::files {

// Unpacks the `size` packed bytes at `packed` until `want` bytes came out or the packed bytes end,
// in the steps in which Allegro's packfiles unpack, so that *used counts the packed bytes that
// Allegro reads to give the same bytes.
void lzss_unpack(const unsigned char *packed, long size, long want, std::vector<unsigned char> &out,
                 long *used);

}  // namespace gui::files

#endif
