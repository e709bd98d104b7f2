/*
 * Starts Allegro, the quit keys and the settings file, builds the viewer, then hands control to
 * the main panel.
 */
#include "shell/main_panel.h"
#include "shell/platform.h"
#include "shell/startup.h"
#include "storage/settings_file.h"

#include <allegro.h>

int main(int, char **)
{
    start_allegro_and_keyboard();
    install_quit_keys();
    storage::use_settings_file(CONFIG_FILE);
    init_viewer();
    show_main_panel();
    return 0;
}
END_OF_MAIN()
