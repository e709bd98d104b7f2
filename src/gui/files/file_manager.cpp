// FileManager: a floating window the user closes with its close box, browsing the disk, with a
// "Settings" menu whose "Preview window" is kept as Show-preview in [File-manager] of the
// configuration.
#include <allegro.h>

#include <memory>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/files/file_browser.h"
#include "gui/files/file_types.h"
#include "gui/files/file_view.h"
#include "gui/instance.h"
#include "gui/window.h"
#include "storage/settings_file.h"

namespace gui::files {

namespace {

const char settings_section[] = "File-manager";
const char preview_key[] = "Show-preview";

bool preview_setting() { return get_config_int(settings_section, preview_key, 0) != 0; }

void toggle_preview(void *data)
{
    auto *view = static_cast<FileView *>(data);
    bool on = !view->options().preview;
    set_config_string(settings_section, preview_key, on ? "1" : "0");
    storage::save_settings();
    view->options().preview = on;
    view->build();
    if (Window *w = view->window()) {
        w->relayout();
        keep_on_screen(*w);  // the window widened by the preview, and keeps that size from here on
        w->invalidate();
    }
    view->focus_list();
}

void settings_menu(void *view)
{
    bool on = static_cast<FileView *>(view)->options().preview;
    MkMenuItem(0, "Preview window", on ? "on" : "off", toggle_preview, view);
}

// Activating a file runs its type's handler; a file of no type, or of one without a handler, does
// nothing.
void run_handler(const Entry &entry, const std::string &path)
{
    const FileType *type = find_file_type(entry.name);
    if (type)
        call_with_path(type->handler, type->data, path);
}

}  // namespace

}  // namespace gui::files

extern "C" int FileManager(const char *title, int flags)
{
    using namespace gui;
    using namespace gui::files;
    if (!instance())
        return 0;
    BuildStash stash;
    ViewOptions options;
    options.datafiles_as_folders = (flags & FB_DATAFILES_AS_FOLDERS) != 0;
    options.preview = preview_setting();
    options.file_activated = run_handler;
    auto view = std::make_unique<FileView>(Pair{DOWNLEFT}, folder_location(""), options);
    FileView *files = view.get();

    int window = MkDialogue(ADAPTIVE, title, W_FLOATING);
    MkMenuBar();
    MkMenuBarItem("Settings", settings_menu, files);
    EndMenuBar();
    add_object(std::move(view));
    files->build();
    instance()->building->on_close = [window] { close_window(window); };
    DisplayWin();
    files->focus_list();
    return window;
}
