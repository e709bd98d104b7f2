#include "gui/style.h"

#include <allegro.h>

namespace gui {

const Style style = {
    /* desktop */ {58, 110, 165},
    /* face */ {212, 208, 200},
    /* light */ {255, 255, 255},
    /* shadow */ {128, 128, 128},
    /* text */ {0, 0, 0},
    /* title_active */ {10, 36, 106},
    /* title_inactive */ {128, 128, 128},
    /* title_text */ {255, 255, 255},
    /* select */ {10, 36, 106},
    /* select_text */ {255, 255, 255},
    /* field */ {255, 255, 255},
    /* tooltip */ {255, 255, 225},
    /* tooltip_text */ {0, 0, 0},

    /* spacing */ 4,
    /* margin */ 4,
    /* border */ 2,
    /* title_height */ 14,
    /* close_box */ 10,
    /* button_pad_x */ 8,
    /* button_pad_y */ 4,
    /* menubar_pad_x */ 6,
    /* menubar_pad_y */ 3,
    /* menu_pad_x */ 8,
    /* menu_pad_y */ 3,
    /* shortcut_gap */ 24,
    /* groove_height */ 6,
    /* tab_pad_x */ 6,
    /* tab_pad_y */ 3,
    /* edit_pad */ 3,
    /* label_gap */ 4,
    /* tooltip_pad */ 3,
    /* text_leading */ 2,

    /* tooltip_delay_ms */ 600,
    /* double_click_ms */ 400,
    /* idle_rest_ms */ 10,
    /* script_step_ms */ 10,
};

int color(BITMAP *bmp, Rgb c) { return makecol_depth(bitmap_color_depth(bmp), c.r, c.g, c.b); }

}  // namespace gui
