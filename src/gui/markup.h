// Label markup: parsing a label text once, then measuring and drawing it. The rules are described in
// cgui.h.
#pragma once

#include <string>
#include <vector>

#include "gui/geometry.h"

struct BITMAP;

namespace gui {

class Object;
struct KeyEvent;

// A piece of one line: a text, a single underlined (hot key) character, or an image name.
struct Run {
    enum Kind { Text, HotChar, Image } kind;
    std::string text;  // the text, the character, or the image's name
};

struct Label {
    std::vector<std::vector<Run>> lines;
    int hot_char = 0;      // lower-case character of the first "~", 0 for none
    int hot_scancode = 0;  // key code of "#digits;", 0 for none
    std::string source;    // the text as given

    bool matches(const KeyEvent &key) const;
};

Label parse_label(const char *text);

// Size of the label; images are looked up from the object that shows it.
Size measure_label(const Label &label, const Object *owner);
// Draws with its top-left corner at x, y.
void draw_label(BITMAP *bmp, const Label &label, int x, int y, int colour, const Object *owner);

}  // namespace gui
