#pragma once

#include <allegro.h>

// The datafile of the About window's logo (its second object); null when ./fonts.dat is missing or is
// no Allegro datafile. Loaded again by every run of load_gui_resources.
extern DATAFILE *logo_datafile;

void init_viewer();
void set_gui_mode();
void load_gui_resources();
