/*
 * Returns the About window's logo: the bitmap stored as logo_datafile's second object when it is
 * loaded, otherwise a placeholder drawn by the program, kept in a static and redrawn when the
 * colour depth changes.
 */
#include "shell/about_logo.h"

#include "shell/startup.h"

namespace {

bool holds_logo(const DATAFILE *datafile)
{
    // Entry 0 must not be the end marker before entry 1 is read, because a datafile with no
    // objects ends there.
    return datafile && datafile[0].type != DAT_END && datafile[1].type == DAT_BITMAP && datafile[1].dat;
}

// The placeholder is made once per colour depth; the toolkit only ever shows it, never frees it.
BITMAP *placeholder_logo()
{
    static BITMAP *placeholder = nullptr;
    if (placeholder && bitmap_color_depth(placeholder) != get_color_depth()) {
        destroy_bitmap(placeholder);
        placeholder = nullptr;
    }
    if (!placeholder) {
        placeholder = create_bitmap(132, 36);
        if (placeholder) {
            clear_to_color(placeholder, makecol(26, 15, 144));
            rect(placeholder, 0, 0, 131, 35, makecol(255, 255, 255));
            // x 66 is half the 132-pixel width, so the text sits centred.
            textout_centre_ex(placeholder, font, "ZORPA", 66, 14, makecol(255, 255, 255), -1);
        }
    }
    return placeholder;
}

}  // namespace

BITMAP *about_logo()
{
    if (holds_logo(logo_datafile))
        return static_cast<BITMAP *>(logo_datafile[1].dat);
    return placeholder_logo();
}
