#pragma once

// The palette file name shown and edited in the panel's "Filename" box: 12 characters and the terminator.
extern char *selected_palette;

void configuration_menu(void *data);
void show_config_panel(void *data);
void palettes_tab(void *data, int id);
void save_palette_choice(void *data);
void reset_settings(void *data);
