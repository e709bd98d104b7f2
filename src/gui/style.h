// Every colour and metric of the toolkit's look, in one table.
#pragma once

struct BITMAP;

namespace gui {

struct Rgb {
    int r, g, b;
};

struct Style {
    Rgb desktop;
    Rgb face;           // window and button surfaces
    Rgb light, shadow;  // bevel edges
    Rgb text;
    Rgb title_active, title_inactive, title_text;
    Rgb select, select_text;  // highlighted menu entry
    Rgb field;                // edit box background
    Rgb tooltip, tooltip_text;

    int spacing;       // gap between objects placed by position codes
    int margin;        // inner margin of windows and framed containers
    int border;        // window border width
    int title_height;  // window title bar
    int close_box;     // side of a title bar's close box
    int button_pad_x, button_pad_y;
    int menubar_pad_x, menubar_pad_y;
    int menu_pad_x, menu_pad_y;
    int shortcut_gap;  // between a menu entry's label and its shortcut text
    int groove_height;
    int tab_pad_x, tab_pad_y;
    int edit_pad;   // between an edit box's border and its text
    int label_gap;  // between an edit box's label and its field
    int tooltip_pad;
    int text_leading;  // extra height of a text line, room for the hot key underline

    unsigned tooltip_delay_ms;
    unsigned double_click_ms;
    unsigned idle_rest_ms;    // sleep of an idle event loop
    unsigned script_step_ms;  // virtual time one step of a test script takes
};

extern const Style style;

// The pixel value of c on bmp.
int color(BITMAP *bmp, Rgb c);

}  // namespace gui
