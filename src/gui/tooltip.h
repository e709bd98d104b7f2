// Tool tips: the text of the object under the pointer, shown once the pointer has rested on it.
#pragma once

struct BITMAP;

namespace gui {

// The object under the pointer is id (0 for none); the pointer moved at time now.
void tooltip_pointer(int id, unsigned now);
// Shows the tip when the pointer has rested long enough.
void tooltip_tick(unsigned now);
void hide_tooltip();
void draw_tooltip(BITMAP *bmp);

}  // namespace gui
