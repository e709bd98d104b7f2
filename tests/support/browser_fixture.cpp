/*
 * Reaches the file browser through the toolkit's topmost window and its first FileView: the names
 * it lists, its focused entry and its location path. Without an instance, window or view, each
 * gives an empty list or "(none)", so tests can compare directly.
 */
#include "support/browser_fixture.h"

#include "gui/instance.h"
#include "gui/window.h"

using namespace gui;
using namespace gui::files;

FileView *top_view()
{
    Instance *in = instance();
    if (!in || in->windows.empty())
        return nullptr;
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
