// FileSelect: a modal window with a loop of its own that asks for a file name. The "Show:" box
// filters the list as it is edited; the "Selected:" box takes a typed name or the file picked in the
// list; a name too long for the file system is refused with a message. The folder it was answered
// in is kept as Init-path in [File-selector] of the configuration and is where a selector given no
// path opens.
#include <allegro.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/files/browser_widgets.h"
#include "gui/files/file_browser.h"
#include "gui/files/file_view.h"
#include "gui/files/label_text.h"
#include "gui/instance.h"
#include "gui/loop.h"
#include "gui/window.h"
#include "storage/settings_file.h"

namespace gui::files {

namespace {

const char settings_section[] = "File-selector";
const char path_key[] = "Init-path";
const int masks_size = 255;  // characters the "Show:" box holds
// Characters the "Selected:" box holds: no path can have as many, so a name the box has to stop
// short is refused as too long rather than cut.
const int name_size = PATH_MAX;
const int box_width = 300;

struct Selector {
    std::string title;
    FileView *view = nullptr;
    int name_box = 0;
    char masks[masks_size + 1] = "";
    char name[name_size + 1] = "";
    bool done = false;
    std::string answer;
};

template <std::size_t size>
void copy_into(char (&box)[size], const std::string &text)
{
    std::strncpy(box, text.c_str(), size - 1);
    box[size - 1] = '\0';
}

bool is_folder(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder the view is in: a datafile's own folder while it lists one.
std::string folder_of(const Location &location)
{
    return location.in_datafile ? parent_of(Location{location.path, true, {}}).path : location.path;
}

// Where a selector opens: the path given (a file named there is the name offered), else the folder
// kept from the last answer while it is there, else the current folder.
Location start_location(const char *path, Selector &selector)
{
    std::string given = path ? path : "";
    if (given.empty()) {
        std::string kept = get_config_string(settings_section, path_key, "");
        return folder_location(is_folder(kept) ? kept : "");
    }
    if (is_folder(given))
        return folder_location(given);
    copy_into(selector.name, std::filesystem::path(given).filename().string());
    std::string folder = std::filesystem::path(given).parent_path().string();
    return folder_location(is_folder(folder) ? folder : "");
}

// Why the file system cannot take path as it is, or "".
std::string too_long(const std::string &path)
{
    if (path.size() >= PATH_MAX)
        return "The name is too long: a path has at most " + std::to_string(PATH_MAX - 1) + " characters";
    long most = pathconf(std::filesystem::path(path).parent_path().c_str(), _PC_NAME_MAX);
    if (most <= 0)
        most = NAME_MAX;
    for (const std::filesystem::path &part : std::filesystem::path(path))
        if (static_cast<long>(part.native().size()) > most)
            return "The name is too long: a file name has at most " + std::to_string(most) + " characters";
    return "";
}

void answer(Selector &selector)
{
    std::string name = selector.name;
    if (name.empty())
        return;
    std::string path = name[0] == '/' ? name : full_path(selector.view->location(), name);
    if (is_folder(path)) {
        Req(selector.title.c_str(), (as_request(name) + " is a directory|Close").c_str());
        return;
    }
    std::string why = too_long(path);
    if (!why.empty()) {
        Req(selector.title.c_str(), (why + "|Close").c_str());
        return;
    }
    set_config_string(settings_section, path_key, folder_of(selector.view->location()).c_str());
    storage::save_settings();
    selector.answer = path;
    selector.done = true;
}

void answer_pressed(void *selector) { answer(*static_cast<Selector *>(selector)); }
void cancel_pressed(void *selector) { static_cast<Selector *>(selector)->done = true; }

void name_picked(Selector &selector, const std::string &name)
{
    copy_into(selector.name, name);
    if (Object *box = instance()->find(selector.name_box))
        box->invalidate();
}

}  // namespace

}  // namespace gui::files

extern "C" const char *FileSelect(const char *masks, const char *path, int flags, const char *title,
                                  const char *buttonlabel)
{
    using namespace gui;
    using namespace gui::files;
    static std::string answered;
    answered.clear();
    if (!instance())
        return answered.c_str();
    Selector selector;
    selector.title = title ? title : "";
    copy_into(selector.masks, masks ? masks : "");
    ViewOptions options;
    options.masks = selector.masks;
    options.datafiles_as_folders = (flags & FB_DATAFILES_AS_FOLDERS) != 0;
    options.cut_and_delete = (flags & FB_NO_DELETE) == 0;
    options.copy_and_paste = (flags & FB_NO_CLIPBOARD) == 0;
    options.file_focused = [&selector](const Entry &entry) { name_picked(selector, entry.name); };
    options.file_activated = [&selector](const Entry &entry, const std::string &) {
        name_picked(selector, entry.name);
        answer(selector);
    };
    auto view = std::make_unique<FileView>(Pair{DOWNLEFT}, start_location(path, selector), options);
    selector.view = view.get();

    BuildStash stash;
    int window = MkDialogue(ADAPTIVE, selector.title.c_str(), 0);
    add_object(std::move(view));
    selector.view->build();
    add_object(std::make_unique<WatchedEditBox>(
        Pair{DOWNLEFT}, box_width, "Show:", masks_size, selector.masks,
        [&selector] { selector.view->set_masks(selector.masks); }, nullptr));
    selector.name_box = add_object(
        std::make_unique<WatchedEditBox>(Pair{DOWNLEFT}, box_width, "Selected:", name_size, selector.name,
                                         nullptr, [&selector] { answer(selector); }));
    AddButton(DOWNLEFT, buttonlabel ? buttonlabel : "OK", answer_pressed, &selector);
    AddButton(RIGHT, "~Cancel", cancel_pressed, &selector);
    add_object(std::make_unique<KeyAction>(KEY_ESC, [&selector] { selector.done = true; }));
    DisplayWin();
    set_focus(instance()->window(window), instance()->find(selector.name_box));

    unsigned generation = instance()->generation;
    run_modal([&selector] { return selector.done; });
    if (alive(generation))
        close_window(window);
    answered = selector.answer;
    return answered.c_str();
}
