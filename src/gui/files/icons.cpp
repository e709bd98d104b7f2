#include "gui/files/icons.h"
#include "readers/datafile_check.h"

#include "gui/files/file_browser.h"

#include <allegro.h>

#include "gui/cgui.h"
#include "gui/instance.h"

#include <map>

namespace gui::files {

const char *const icon_names[6] = {"mkdatadir", "datadir", "makedir", "updir", "uparrow", "isdirectory"};

namespace {

constexpr int icon_size = 16;
using Art = const char[icon_size][icon_size + 1];  // a row too long does not compile

// One text row per pixel row; '.' is the mask colour, every other letter a colour of art_colour.
// A folder; its body is the letter y for a folder of the file system, c for a datafile.
Art folder_art = {
    "................", "................", ".kkkk...........", "kyyyyk..........",
    "kyyyyykkkkkkkkk.", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk",
    "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk",
    "kyyyyyyyyyyyyyyk", "kkkkkkkkkkkkkkkk", "................", "................",
};
Art datafile_art = {
    "................", "................", ".kkkk...........", "kccccck.........",
    "kcccccckkkkkkkk.", "kcccccccccccccck", "kcwwwcccwwcwwwck", "kcwccwcwccwcwcck",
    "kcwccwcwwwwcwcck", "kcwccwcwccwcwcck", "kcwwwccwccwcwcck", "kcccccccccccccck",
    "kcccccccccccccck", "kkkkkkkkkkkkkkkk", "................", "................",
};
Art up_arrow_art = {
    "................", ".......kk.......", "......kggk......", ".....kggggk.....",
    "....kggggggk....", "...kggggggggk...", "..kkkkggggkkkk..", ".....kggggk.....",
    ".....kggggk.....", ".....kggggk.....", ".....kggggk.....", ".....kggggk.....",
    ".....kggggk.....", ".....kkkkkk.....", "................", "................",
};
Art up_folder_art = {
    "................", "................", ".kkkk...........", "kyyyyk..........",
    "kyyyyykkkkkkkkk.", "kyyyyyykkyyyyyyk", "kyyyyykggkyyyyyk", "kyyyykggggkyyyyk",
    "kyyykggggggkyyyk", "kyyyykkggkkyyyyk", "kyyyyykggkyyyyyk", "kyyyyykggkyyyyyk",
    "kyyyyykkkkyyyyyk", "kkkkkkkkkkkkkkkk", "................", "................",
};
Art new_folder_art = {
    "...........r....", "........r..r..r.", ".kkkk....r.r.r..", "kyyyyk.rrrrrrrrr",
    "kyyyyykkkr.r.rk.", "kyyyyyyyr..r..rk", "kyyyyyyyyyyryyyk", "kyyyyyyyyyyyyyyk",
    "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk",
    "kyyyyyyyyyyyyyyk", "kkkkkkkkkkkkkkkk", "................", "................",
};
Art new_datafile_art = {
    "...........r....", "........r..r..r.", ".kkkk....r.r.r..", "kcccck.rrrrrrrrr",
    "kcccccckkr.r.rk.", "kcccccccr..r..rk", "kcwwwcccwwcrwwck", "kcwccwcwccwcwcck",
    "kcwccwcwwwwcwcck", "kcwccwcwccwcwcck", "kcwwwccwccwcwcck", "kcccccccccccccck",
    "kcccccccccccccck", "kkkkkkkkkkkkkkkk", "................", "................",
};

int art_colour(char letter, BITMAP *target)
{
    switch (letter) {
    case 'k':
        return makecol(0, 0, 0);
    case 'w':
        return makecol(255, 255, 255);
    case 'y':
        return makecol(240, 200, 70);
    case 'c':
        return makecol(110, 190, 210);
    case 'g':
        return makecol(40, 160, 40);
    case 'r':
        return makecol(210, 40, 30);
    default:
        return bitmap_mask_color(target);
    }
}

BITMAP *draw_art(const Art &art)
{
    BITMAP *icon = create_bitmap(icon_size, icon_size);
    if (!icon)
        return nullptr;
    for (int y = 0; y < icon_size; ++y)
        for (int x = 0; x < icon_size; ++x)
            putpixel(icon, x, y, art_colour(art[y][x], icon));
    return icon;
}

// A copy of any bitmap at the current colour depth; pixels in the source's mask colour become the
// copy's mask colour (an 8-bit source is read through the current palette).
BITMAP *converted_copy(BITMAP *source)
{
    BITMAP *copy = create_bitmap(source->w, source->h);
    if (!copy)
        return nullptr;
    int depth = bitmap_color_depth(source);
    int source_mask = bitmap_mask_color(source);
    for (int y = 0; y < source->h; ++y)
        for (int x = 0; x < source->w; ++x) {
            int pixel = getpixel(source, x, y);
            putpixel(copy, x, y,
                     pixel == source_mask ? bitmap_mask_color(copy)
                                          : makecol(getr_depth(depth, pixel), getg_depth(depth, pixel),
                                                    getb_depth(depth, pixel)));
        }
    return copy;
}

// One object of a datafile as it is stored: Allegro's own conversion at loading would turn the
// mask index of an 8-bit bitmap into an ordinary colour.
DATAFILE *load_unconverted(const char *datafile, const char *name)
{
    int conversion = get_color_conversion();
    set_color_conversion(COLORCONV_NONE);
    DATAFILE *object = load_datafile_object(datafile, name);
    set_color_conversion(conversion);
    return object;
}

// Never destroyed: the toolkit's shut-down may run from an exit handler, after static objects are gone.
std::map<std::string, BITMAP *> &icons()
{
    static auto *table = new std::map<std::string, BITMAP *>;
    return *table;
}

// Keeps the icon (for none, the one there stays) and, while the toolkit runs, registers it as the
// global image of its name, drawn masked; the icon it replaces is released once nothing refers to it.
void set_icon(const std::string &name, BITMAP *bitmap)
{
    if (!bitmap)
        return;
    if (instance())
        RegisterImage(bitmap, name.c_str(), IMAGE_TRANS_BMP, 0);
    BITMAP *&slot = icons()[name];
    if (slot)
        destroy_bitmap(slot);
    slot = bitmap;
}

}  // namespace

void make_builtin_icons()
{
    set_icon("isdirectory", draw_art(folder_art));
    set_icon("datadir", draw_art(datafile_art));
    set_icon("uparrow", draw_art(up_arrow_art));
    set_icon("updir", draw_art(up_folder_art));
    set_icon("makedir", draw_art(new_folder_art));
    set_icon("mkdatadir", draw_art(new_datafile_art));
}

BITMAP *find_icon(const std::string &name)
{
    auto found = icons().find(name);
    return found == icons().end() ? nullptr : found->second;
}

void clear_icons()
{
    for (auto &named : icons())
        if (named.second)
            destroy_bitmap(named.second);
    icons().clear();
}

}  // namespace gui::files

extern "C" int ReplaceFileBrowserIcons(const char *datafile)
{
    int replaced = 0;
    if (!datafile)
        return replaced;
    for (const char *name : gui::files::icon_names) {
        DATAFILE *object =
            datafile_object_is_sound(datafile, name) ? gui::files::load_unconverted(datafile, name) : nullptr;
        if (!object)
            continue;
        if (object->type == DAT_BITMAP)
            if (BITMAP *copy = gui::files::converted_copy(static_cast<BITMAP *>(object->dat))) {
                gui::files::set_icon(name, copy);
                ++replaced;
            }
        unload_datafile_object(object);
    }
    return replaced;
}
