// Arbitrary bytes as the viewer's two datafiles: as ./tukicons.dat, whose six icons replace the file
// browser's, and as ./fonts.dat, whose second object is the About window's logo; and as a datafile
// the file browser lists. None may crash, and whatever the logo comes out as must be a bitmap that
// can be drawn.
#include "fuzz_support.h"
#include "gui/cgui.h"
#include "gui/files/sources.h"
#include "shell/about_logo.h"
#include "shell/startup.h"
#include "support/headless_allegro.h"
#include "support/scratch_folder.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_fuzzing();
    if (!make_memory_screen())
        fail("no screen bitmap");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Bytes file(data, data + size);
    write_file("./tukicons.dat", file);
    write_file("./fonts.dat", file);

    InitCgui(0, 0, 0, &errno, atexit);
    const int replaced = ReplaceFileBrowserIcons("./tukicons.dat");
    if (replaced < 0 || replaced > 6)
        fail("more icons replaced than there are");
    // As the viewer loads its resources, fonts.dat among them.

    load_gui_resources();
    std::vector<gui::files::Entry> entries;
    std::string error;
    gui::files::read_datafile("./fonts.dat", {}, &entries, &error);
    BITMAP *logo = about_logo();
    if (!logo)
        fail("no logo to show");
    BITMAP *canvas = create_bitmap(logo->w, logo->h);
    if (!canvas)
        fail("the logo is too large to draw");
    blit(logo, canvas, 0, 0, 0, 0, logo->w, logo->h);
    destroy_bitmap(canvas);
    DeInitCgui();
    return 0;
}
