#pragma once

#include <vector>

// The palette files that ./pals/ held at start-up, each with its description, used from index 1 to
// palette_list_count (index 0 is never filled). Built once by scan_palette_files.
extern int palette_list_count;
extern std::vector<char *> palette_list_files;         // 512-byte buffers: the bare file names
extern std::vector<char *> palette_list_descriptions;  // 128-byte buffers: "Palette" when a file has none

// Lists pals/*.ini and reads each file's description; shows the "Error" requester when there is none.
// Leaves ./config.ini as Allegro's configuration file.
void scan_palette_files();
