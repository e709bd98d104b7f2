#pragma once

// The main panel at the top-left of the screen, with the File, Configuration and Help menus, and the
// About window. show_main_panel ends in the toolkit's event loop.
void show_main_panel();
void file_menu(void *data);
void help_menu(void *data);
void open_file_manager(void *data);
void confirm_quit(void *data);
void show_about(void *data);
