// Datafiles made by Allegro's own dat tool, the way a user makes fonts.dat or tukicons.dat: from
// source files made here, one object each, grabbed as the type asked for.
#pragma once

#include <string>
#include <vector>

struct DatObject {
    std::string name;     // the object's name in the datafile
    std::string type;     // dat's type (-t): "BMP", "RLE", "CMP", "XCMP", "FONT", "SAMP", "MIDI", "PAL",
                          // or any custom one; "FILE" grabs a folder as a nested datafile
    std::string source;   // the source file made for it, see dat_source_kinds
    std::string options;  // further options of dat for this object, such as "-bpp 16"
};

// The kinds of source file: "image8" (8-bit PCX), "image24" (BMP), "image32" (TGA with alpha),
// "mono-font" and "colour-font" (font images), "bios-font" (8x16 BIOS font), "wav8" (8-bit mono),
// "wav16" (16-bit stereo), "midi", "bytes", "folder" (an image and some bytes).
extern const std::vector<std::string> dat_source_kinds;

// Makes the datafile at path with dat, its objects in the order given, with dat's compression
// (-c0, -c1 or -c2). Throws when dat fails.
void make_with_dat(const std::string &path, const std::vector<DatObject> &objects, int compression);
