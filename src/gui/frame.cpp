// Frames: the containers that StartContainer opens, framed (W_FRAME) or not, with an optional title on
// the top edge.
#include <allegro.h>

#include <algorithm>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/object.h"
#include "gui/style.h"

namespace gui {

Frame::Frame(Pair p, Pair s, const char *title, bool framed)
    : Container(p, s), title_(title ? title : ""), framed_(framed)
{
    margin = framed ? style.margin : 0;
}

Insets Frame::insets() const
{
    if (!framed_)
        return {};
    int top = title_.empty() ? 2 : text_height(font) + 2;
    return {2, top, 2, 2};
}

// A framed container is at least as wide as its title needs.
Size Frame::measure()
{
    Size s = Container::measure();
    if (framed_ && !title_.empty())
        s.w = std::max(s.w, text_length(font, title_.c_str()) + 2 * style.margin + 8);
    return s;
}

void Frame::draw(BITMAP *bmp, int x, int y)
{
    if (framed_) {
        int th = title_.empty() ? 0 : text_height(font) / 2;
        etched(bmp, {x, y + th, rect.w, rect.h - th});
        if (!title_.empty()) {
            int tx = x + style.margin + 2, tw = text_length(font, title_.c_str());
            face(bmp, {tx - 2, y, tw + 4, text_height(font)});
            textout_ex(bmp, font, title_.c_str(), tx, y, color(bmp, style.text), -1);
        }
    }
    draw_children(bmp, x, y);
}

}  // namespace gui

using namespace gui;

int StartContainer(int x, int y, int width, int height, const char *label, int options)
{
    return open_container(std::make_unique<Frame>(Pair{x, y}, Pair{width, height}, label, options & W_FRAME));
}

void EndContainer(void) { close_container<Frame>(); }
