// The object types whose Allegro loaders read a structure of their own from the object's bytes, and
// trust it: each check is true when that loader, given the whole (unpacked) object, reads only
// bytes that are there, and when what it allocates fits the budget (which it spends).
#pragma once

#include "readers/datafile_reader.h"

namespace readers {

// A bitmap, a compiled sprite or a mode-X compiled sprite: a depth, a size, the pixels.
bool bitmap_is_sound(DatafileReader &in, MemoryBudget &budget);
// An RLE sprite, which Allegro may also draw into a bitmap while it converts its depth.
bool rle_sprite_is_sound(DatafileReader &in, MemoryBudget &budget);
// A font in the format of Allegro 3.9 on: ranges of mono or colour glyphs.
bool font_is_sound(DatafileReader &in, MemoryBudget &budget);
bool sample_is_sound(DatafileReader &in, MemoryBudget &budget);
bool midi_is_sound(DatafileReader &in, MemoryBudget &budget);

}  // namespace readers
