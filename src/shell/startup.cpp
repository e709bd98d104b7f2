#include "shell/startup.h"

#include "gui/cgui.h"
#include "readers/datafile_check.h"
#include "shell/palette_catalogue.h"
#include "shell/preview_pane.h"

#include <cerrno>
#include <cstdlib>

DATAFILE *logo_datafile = nullptr;

void set_gui_mode()
{
    for (int depth : {32, 24, 16}) {
        set_color_depth(depth);
        if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 800, 600, 0, 0) == 0)
            return;
    }
    allegro_message(" Can't set Directx mode in 32/24/16 bit...exitting");
    exit(0);
}

// A datafile replaced here can be released: the toolkit was started afresh just before, so no image
// registered from the old one can still be drawn.
static void replace_logo_datafile(DATAFILE *loaded)
{
    DATAFILE *old = logo_datafile;
    logo_datafile = loaded;
    if (old)
        unload_datafile(old);
}

void load_gui_resources()
{
    CguiLoadImage("cguiicon.pcx", "cbmicon", 1, 0);
    ReplaceFileBrowserIcons("./tukicons.dat");
    replace_logo_datafile(datafile_is_sound("./fonts.dat") ? load_datafile("./fonts.dat") : nullptr);
    RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", preview_picture);
}

void init_viewer()
{
    set_gui_mode();
    InitCgui(0, 0, 0, &errno, atexit);
    load_gui_resources();
    scan_palette_files();
}
