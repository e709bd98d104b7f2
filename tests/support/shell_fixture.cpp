/*
 * Supports the shell tests with a fixture that makes the palette folder before the browser
 * fixture's set-up, paths and copies of data files, and a floating window with an empty pane that
 * previews are drawn into. It also reads what the windows, menus and screen show. The readers walk
 * each window's object tree depth first through for_each_inside, taking the last window as the one
 * on top. note_and_answer chains script steps that record the top window before each answer. The
 * pixel checks compare red, green and blue, so bitmaps of different depths can match.
 */
#include "support/shell_fixture.h"

#include "shell/preview_pane.h"

#include "decode/palette.h"
#include "gui/build.h"
#include "gui/instance.h"
#include "gui/menu.h"
#include "gui/window.h"

#include <filesystem>
#include <ostream>
#include <utility>

namespace fs = std::filesystem;

void ShellTest::SetUp()
{
    // create_directory reports no error when the folder already exists.
    fs::create_directory(PALETTE_DIRECTORY);
    BrowserTest::SetUp();
}

std::string data_file(const std::string &name) { return (fs::path(ZORPA_DATA_DIR) / name).string(); }

void copy_data_file(const std::string &name, const std::string &to)
{
    // An empty to keeps the data file's name. An existing copy is overwritten, and a failed copy
    // throws filesystem_error.
    fs::copy_file(data_file(name), to.empty() ? name : to, fs::copy_options::overwrite_existing);
}

std::string samples_folder() { return ZORPA_SAMPLES_DIR; }

int open_pane_window(int x, int y)
{
    MkDialogue(ADAPTIVE, "Preview", W_FLOATING);
    SetWindowPosition(x, y);
    // The container is started and ended at once so the pane is empty. Its id is what preview_in
    // and pane_picture use to find it again.
    const int pane = StartContainer(DOWNLEFT, ADAPTIVE, "", 0);
    EndContainer();
    DisplayWin();
    return pane;
}

void preview_in(int pane, const std::string &path)
{
    gui::Container *container = gui::instance()->find(pane)->as_container();
    // The pane is cleared first, so each call shows only the newest preview.
    container->clear();
    {
        // Objects made while the scope lives go into the pane; the braces end it before the
        // relayout.
        gui::TargetScope scope(container);
        // preview_picture gets a writable, null-terminated copy of the path rather than path's own
        // buffer.
        std::vector<char> copy(path.begin(), path.end());
        copy.push_back('\0');
        preview_picture(nullptr, copy.data());
    }
    // The relayout and the wait for idle come before play, so the event loop draws the filled
    // pane.
    container->window()->relayout();
    CguiScriptWaitIdle();
    play();
}

BITMAP *pane_picture(int pane)
{
    gui::Object *container = gui::instance()->find(pane);
    // The tag is looked up by text in the whole window holding the pane. A 0 id, or no image named
    // "preview" under the tag, gives null.
    const int tag = object_in_window(container->window()->id(), "#preview");
    const gui::Image *image = tag ? gui::find_image(gui::instance()->find(tag), "preview") : nullptr;
    return image ? image->bmp : nullptr;
}

const WindowText main_panel_window{"ZORPA main panel", {"File", "Configuration", "Help"}};

bool WindowText::operator==(const WindowText &other) const
{
    // Equal only when the titles match and the labels match one by one in the same order.
    return title == other.title && labels == other.labels;
}

// Lets googletest print a WindowText in failure messages, such as window "A" { "B" "C" }.
void PrintTo(const WindowText &window, std::ostream *out)
{
    *out << "window \"" << window.title << "\" {";
    for (const std::string &label : window.labels)
        *out << " \"" << label << "\"";
    *out << " }";
}

namespace {

// Calls visit for every object under object (itself excluded), depth first in the order made.
void for_each_inside(const gui::Object &object, const std::function<void(const gui::Object &)> &visit)
{
    if (const gui::Container *container = object.as_container())
        for (const auto &child : container->children()) {
            // Each child is visited before its own children, so labels come out in depth-first
            // pre-order.
            visit(*child);
            for_each_inside(*child, visit);
        }
}

}  // namespace

WindowText top_window()
{
    gui::Instance *in = gui::instance();
    // With no instance or no window the result has an empty title and no labels.
    if (!in || in->windows.empty())
        return {};
    const gui::Window &window = *in->windows.back();
    WindowText shown{window.title, {}};
    for_each_inside(window, [&shown](const gui::Object &object) {
        // Objects with empty text are skipped, so only objects that carry text add a label.
        if (!object.text().empty())
            shown.labels.push_back(object.text());
    });
    return shown;
}

std::vector<std::string> window_titles()
{
    std::vector<std::string> titles;
    if (gui::Instance *in = gui::instance())
        for (const auto &window : in->windows)
            titles.push_back(window->title);
    return titles;
}

std::vector<std::string> menu_entries()
{
    std::vector<std::string> entries;
    if (const gui::Menu *menu = gui::instance() ? gui::top_menu() : nullptr)
        for (const auto &child : menu->children())
            entries.push_back(dynamic_cast<const gui::Groove *>(child.get()) ? "-" : child->text());
    return entries;
}

std::vector<int> objects_made_from(const char *text)
{
    std::vector<int> ids;
    if (gui::Instance *in = gui::instance())
        for (const auto &window : in->windows)
            for_each_inside(*window, [&ids, text](const gui::Object &object) {
                if (object.text() == text)
                    ids.push_back(object.id());
            });
    return ids;
}

int object_in_window(int window, const char *text)
{
    gui::Instance *in = gui::instance();
    const gui::Object *found = in ? in->find(window) : nullptr;
    int id = 0;
    if (found)
        for_each_inside(*found, [&id, text](const gui::Object &object) {
            // id keeps the first match, so later objects with the same text are ignored; 0 means
            // none.
            if (!id && object.text() == text)
                id = object.id();
        });
    return id;
}

void note_and_answer(std::vector<Answer> answers, std::vector<WindowText> *seen)
{
    // seen is kept as a raw pointer, so it must stay alive until the last step has played.
    CguiScriptCall([answers = std::move(answers), seen]() mutable {
        seen->push_back(top_window());
        if (answers.empty())
            return;
        answers.front()();
        answers.erase(answers.begin());
        // The rest go into a fresh step, so each answer runs only after the one before has played.
        // With two answers seen gets three entries: before the first, before the second and after
        // both.
        note_and_answer(std::move(answers), seen);
    });
}

std::vector<NamedAnswer> click_or_hot_key(const std::string &label, const std::string &hot_key)
{
    // label and hot_key are captured by value, so the answers still work after this call returns.
    return {{"a click on " + label, [label] { click_on(label.c_str()); }},
            {"the key " + hot_key, [hot_key] { CguiScriptText(hot_key.c_str()); }}};
}

bool text_drawn(const Box &area, const char *text, gui::Rgb ink)
{
    const int w = text_length(font, text), h = text_height(font);
    BITMAP *mask = create_bitmap_ex(8, w, h);
    clear_to_color(mask, 0);
    // The mask holds 1 where the font draws and 0 elsewhere.
    textout_ex(mask, font, text, 0, 0, 1, -1);
    bool found = false;
    // Slides the mask over every position where it fits wholly inside area. A 16x8 text in a 20x8
    // area is tried at five x positions and one y, and an area smaller than the text tries none
    // and gives false.
    for (int y = area.y; !found && y + h <= area.bottom(); ++y)
        for (int x = area.x; !found && x + w <= area.right(); ++x) {
            bool all = true;
            for (int my = 0; all && my < h; ++my)
                for (int mx = 0; all && mx < w; ++mx)
                    all = !getpixel(mask, mx, my) || has_colour(x + mx, y + my, ink);
            found = all;
        }
    destroy_bitmap(mask);
    return found;
}

namespace {

bool same_colour(const BITMAP *a, int ax, int ay, const BITMAP *b, int bx, int by)
{
    // getpixel takes a non-const BITMAP, hence the casts; the bitmaps are only read.
    auto *pa = const_cast<BITMAP *>(a);
    auto *pb = const_cast<BITMAP *>(b);
    const int ca = getpixel(pa, ax, ay), da = bitmap_color_depth(pa);
    const int cb = getpixel(pb, bx, by), db = bitmap_color_depth(pb);
    // Each pixel is unpacked by its own bitmap's depth, so an 8-bit and a 32-bit pixel are equal
    // when their red, green and blue agree.
    return getr_depth(da, ca) == getr_depth(db, cb) && getg_depth(da, ca) == getg_depth(db, cb) &&
           getb_depth(da, ca) == getb_depth(db, cb);
}

}  // namespace

bool screen_shows(const BITMAP *bitmap, int x, int y)
{
    // Compares the bitmap with the screen region offset by x, y, stopping at the first pixel that
    // differs.
    for (int by = 0; by < bitmap->h; ++by)
        for (int bx = 0; bx < bitmap->w; ++bx)
            if (!same_colour(bitmap, bx, by, screen, x + bx, y + by))
                return false;
    return true;
}

bool same_pixels(const BITMAP *a, const BITMAP *b)
{
    // A null bitmap or a size mismatch is never equal.
    if (!a || !b || a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (!same_colour(a, x, y, b, x, y))
                return false;
    return true;
}
