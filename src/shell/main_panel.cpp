/*
 * Builds the main panel's menu bar, and the menus and windows that its items open. Each item names
 * a callback, which the toolkit calls with a null data pointer.
 */
#include "shell/main_panel.h"

#include "gui/cgui.h"
#include "shell/about_logo.h"
#include "shell/config_panel.h"

#include <cstdlib>

void show_main_panel()
{
    MkDialogue(ADAPTIVE, "ZORPA main panel", W_NOMOVE);
    // Pinned to the top-left corner; W_NOMOVE keeps it there.
    SetWindowPosition(1, 1);
    MkMenuBar();
    MkMenuBarItem("File", file_menu, nullptr);
    MkMenuBarItem("Configuration", configuration_menu, nullptr);
    MkMenuBarItem("Help", help_menu, nullptr);
    EndMenuBar();
    DisplayWin();
    ProcessEvents();
}

void file_menu(void *)
{
    // The toolkit calls this to fill the File menu when the menu opens.
    MkMenuItem(0, "Show file selector", "", open_file_manager, nullptr);
    MkGroove();
    MkMenuItem(0, "Quit", "ctrl+alt+end", confirm_quit, nullptr);
}

void help_menu(void *) { MkMenuItem(0, "About", "", show_about, nullptr); }

void open_file_manager(void *) { FileManager("FILE MANAGER", FB_DATAFILES_AS_FOLDERS); }

void confirm_quit(void *)
{
    if (Req("Really quit?", "|~Yes |~No") == 1)
        return;
    exit(0);
}

void show_about(void *)
{
    MkDialogue(ADAPTIVE, "About ZORPA", W_FLOATING);
    // Registered under the name "logo" so that the "#logo" tag below draws it.
    RegisterImage(about_logo(), "logo", IMAGE_BMP, 0);
    AddTag(LEFT, "#logo");
    AddTag(DOWNLEFT, "ZORPA credits goes to:");
    StartContainer(DOWNLEFT, ADAPTIVE, "", W_FRAME);
    AddTag(DOWNLEFT, "Coding, documentation and graphics: the ZORPA developers (ZORPA project)");
    AddTag(DOWNLEFT, "C64 graphics formats decoders:");
    AddTag(DOWNLEFT, "ART STUDIO HIRES DECODER: THE ZORPA DEVELOPERS");
    EndContainer();
    AddButton(DOWNLEFT, "Close", CloseWin, nullptr);
    DisplayWin();
}
