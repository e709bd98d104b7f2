/*
 * Supplies the file-browser tests' fixture and helpers. SetUp moves into a scratch folder, points
 * the settings at a config file there, clears the script and starts the toolkit; TearDown undoes
 * these steps. The helpers find the file view in the last window opened, read its listing, focused
 * entry and path, and turn row numbers or shown text into screen points for scripted clicks.
 * Scripted input is only queued: play() runs ProcessEvents to carry it out, so a test calls play()
 * after its steps and before its checks.
 */
#include "browser_fixture.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "instance.h"
#include "listbox.h"
#include "storage/settings_file.h"
#include "window.h"

using namespace gui;
using namespace gui::files;

namespace {

// The first object of type T in the tree from object, itself included.
template <class T>
T *first_in(Object *object)
{
    // Depth first: the object itself, then each child in order, so the first match in that order
    // wins.
    if (auto *found = dynamic_cast<T *>(object))
        return found;
    if (Container *container = object->as_container())
        for (const auto &child : container->children())
            if (T *found = first_in<T>(child.get()))
                return found;
    return nullptr;
}

// The list's row height in pixels, which row_rect uses to place each row.
const int row_height = 18;

}  // namespace

void BrowserTest::SetUp()
{
    // The old folder is kept for TearDown. Until then, relative paths resolve inside the scratch
    // folder.
    previous_folder_ = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.path());
    use_config("");
    CguiScriptClear();
    // InitCgui returns 1 on success. On any other result, the assert ends SetUp.
    ASSERT_EQ(InitCgui(0, 0, 0, &errno, atexit), 1);
    CguiScriptMove(400, 300);
    // The pointer is set to a known place and played, so every test starts from the same position.
    play();
}

void BrowserTest::TearDown()
{
    DeInitCgui();
    CguiScriptClear();
    set_config_data("", 0);
    std::filesystem::current_path(previous_folder_);
}

void BrowserTest::use_config(const std::string &text)
{
    write_file(folder / "config.ini", text);
    storage::use_settings_file(folder / "config.ini");
}

FileView *top_view()
{
    Instance *in = instance();
    if (!in || in->windows.empty())
        return nullptr;
    // windows.back() is the last window opened, which these helpers treat as the top one.
    return first_in<FileView>(in->windows.back().get());
}

std::vector<std::string> listed_names()
{
    std::vector<std::string> names;
    if (FileView *view = top_view())
        for (const Entry &entry : view->listing().entries)
            names.push_back(entry.name);
    return names;
}

std::string focused_name()
{
    FileView *view = top_view();
    const Entry *entry = view ? view->focused() : nullptr;
    return entry ? entry->name : "(none)";
}

std::string shown_path()
{
    FileView *view = top_view();
    return view ? location_path(view->location()) : "(none)";
}

Rect row_rect(int index)
{
    FileView *view = top_view();
    ListBox *list = view ? first_in<ListBox>(view) : nullptr;
    EXPECT_NE(list, nullptr) << "no file list on the screen";
    if (!list)
        return {};
    Rect box = list->screen_rect();
    // Rows sit 2 pixels inside the list box, one row height apart, and are 20 pixels narrower than
    // the box. For example, with the box at y 100, row 3 starts at 100 + 2 + 54 = 156.
    return {box.x + 2, box.y + 2 + index * row_height, box.w - 20, row_height};
}

void click_row(int index)
{
    Rect r = row_rect(index);
    // Clicks 40 pixels into the row, at half its height.
    CguiScriptClick(r.x + 40, r.y + r.h / 2);
}

void double_click_row(int index)
{
    Rect r = row_rect(index);
    CguiScriptDoubleClick(r.x + 40, r.y + r.h / 2);
}

void right_click_row(int index)
{
    Rect r = row_rect(index);
    CguiScriptMove(r.x + 40, r.y + r.h / 2);
    // Button 2 is pressed and released in place, giving a right click.
    CguiScriptPress(2);
    CguiScriptRelease(2);
}

Rect rect_of(const char *text)
{
    Rect r;
    int id = CguiFindObject(text);
    EXPECT_NE(id, 0) << "nothing shows \"" << text << "\"";
    CguiObjectRect(id, &r.x, &r.y, &r.w, &r.h);
    return r;
}

void click_on(const char *text)
{
    Rect r = rect_of(text);
    CguiScriptClick(r.x + r.w / 2, r.y + r.h / 2);
}

bool shows(const char *text)
{
    return CguiFindObject(text) != 0;
}

void play()
{
    ProcessEvents();
}
