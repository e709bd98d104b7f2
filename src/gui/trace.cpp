/*
 * Writes the screen as lines of text. Each window gives its title-bar line and then its objects in
 * depth-first order, and the open menus follow all windows. The environment variable is read on
 * the first call only. The file is written under a .partial name and renamed onto the path once
 * complete, so it is replaced in one step rather than rewritten in place.
 */
#include "gui/trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/instance.h"
#include "gui/listbox.h"
#include "gui/menu.h"
#include "gui/widgets.h"
#include "gui/window.h"

namespace gui {

namespace {

// A list is given by its selected row's number. An edit box is given by its label, a tab and then
// its buffer. Any other object is given by its text.
std::string text_of(Object &o)
{
    if (auto *list = dynamic_cast<ListBox *>(&o))
        return std::to_string(list->selection());
    if (auto *box = dynamic_cast<EditBox *>(&o))
        return box->text() + "\t" + box->buffer();
    return o.text();
}

void line(std::FILE *f, const char *kind, const Rect &r, const std::string &text)
{
    std::fprintf(f, "%s\t%d\t%d\t%d\t%d\t%s\n", kind, r.x, r.y, r.w, r.h, text.c_str());
}

// Objects scrolled out of view are left out; one cut by the edge of a container is given by its part
// in view.
void write_objects(std::FILE *f, Container &c)
{
    for (const auto &child : c.children()) {
        Object &o = *child;
        Rect seen = o.visible_rect();
        if (seen.empty())
            continue;
        // Objects with no text get no line, except lists, which always get one so their selection
        // shows. Containers are still walked below either way.
        if (!o.text().empty() || dynamic_cast<ListBox *>(&o))
            line(f, o.kind(), seen, text_of(o));
        if (auto *list = dynamic_cast<ListBox *>(&o))
            list->rows_in_view([f, seen](int, const std::string &text, const Rect &r) {
                Rect row = intersected(r, seen);
                if (!row.empty())
                    line(f, "row", row, text);
            });
        if (Container *inner = o.as_container())
            write_objects(f, *inner);
    }
}

}  // namespace

void write_trace()
{
    // Static, so the path is fixed at the first call; setting the variable later has no effect.
    static const char *path = std::getenv("ZORPA_UI_TRACE");
    Instance *in = instance();
    if (!path)
        return;
    const std::string partial = std::string(path) + ".partial";
    std::FILE *f = std::fopen(partial.c_str(), "w");
    if (!f)
        return;
    // With no instance the file is still rewritten, and left empty.
    if (in) {
        for (const auto &w : in->windows) {
            line(f, "window", w->title_bar(), w->title);
            write_objects(f, *w);
        }
        for (const auto &menu : in->menus)
            write_objects(f, *menu);
    }
    std::fclose(f);
    std::rename(partial.c_str(), path);
}

}  // namespace gui
