/*
 * Fills the file browser's preview pane for the selected entry. An image file is loaded, shrunk to
 * fit 320 by 240 and shown with its name. Otherwise a viewer registered for the file type is
 * called, or else the name, type and size are listed. The parent entry leaves the pane empty.
 * After that, the pane is only touched again if the toolkit and the pane still exist.
 */
#include "gui/files/preview.h"

#include <allegro.h>

#include <algorithm>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/files/file_types.h"
#include "gui/files/label_text.h"
#include "gui/files/properties.h"
#include "gui/instance.h"
#include "gui/style.h"
#include "gui/window.h"
#include "readers/image_file.h"

namespace gui::files {

namespace {

const int image_width = 320;
const int image_height = 240;
const char image_name[] = "file-preview";

// The image at the screen's depth and, when larger, made smaller to fit the preview's bounds.
BITMAP *load_fitted(const std::string &path)
{
    int depth = screen ? bitmap_color_depth(screen) : get_color_depth();
    BITMAP *loaded = load_image_file(path.c_str(), depth);
    if (!loaded)
        return nullptr;
    // Never scales up: a 640x480 image gets 0.5 and becomes 320x240, and a 100x50 one stays as
    // loaded.
    double scale = std::min(
        {1.0, static_cast<double>(image_width) / loaded->w, static_cast<double>(image_height) / loaded->h});
    // A very thin image, say 1000x2, would round to a height of 0; at least one pixel is kept.
    int w = std::max(1, static_cast<int>(loaded->w * scale));
    int h = std::max(1, static_cast<int>(loaded->h * scale));
    if (loaded->w == w && loaded->h == h)
        return loaded;
    BITMAP *fitted = create_bitmap_ex(depth, w, h);
    if (fitted)
        stretch_blit(loaded, fitted, 0, 0, loaded->w, loaded->h, 0, 0, w, h);
    // If the smaller bitmap cannot be made, the loaded one is still released, and null makes the
    // caller say the image cannot be read.
    destroy_bitmap(loaded);
    return fitted;
}

void show_image(Container &pane, const std::string &path, const Entry &entry)
{
    if (BITMAP *image = load_fitted(path)) {
        pane.images.set(image_name, Image{image, false, true});
        // The tag names the image just stored under image_name in the pane, with the '#' of label
        // markup.
        AddTag(DOWNLEFT, (std::string("#") + image_name).c_str());
    } else {
        AddTag(DOWNLEFT, "This image cannot be read");
    }
    AddTag(DOWNLEFT, as_label(entry.shown).c_str());
}

void show_facts(const Entry &entry)
{
    AddTag(DOWNLEFT, as_label(entry.shown).c_str());
    AddTag(DOWNLEFT, as_label(type_label(entry)).c_str());
    if (entry.kind == EntryKind::file)
        AddTag(DOWNLEFT, as_label(size_text(entry.size)).c_str());
}

}  // namespace

Size preview_pane_size()
{
    int line = text_height(font) + style.text_leading + style.spacing;
    return {image_width, image_height + 3 * line};
}

void show_preview(Container &pane, const Location &location, const Entry &entry)
{
    // The id and generation are taken before the viewer runs, as the pane itself may be gone after
    // it.
    int pane_id = pane.id();
    unsigned generation = instance()->generation;
    std::string path = full_path(location, entry.name);
    const FileType *type = entry.kind == EntryKind::parent ? nullptr : find_file_type(entry.name);
    pane.clear();
    {
        TargetScope scope(&pane);
        // An image file is shown by the preview itself even when its type has a viewer.
        if (entry.kind == EntryKind::file && is_image_file_name(entry.name.c_str()))
            show_image(pane, path, entry);
        else if (type && type->viewer)
            call_with_path(type->viewer, type->data, path);
        else if (entry.kind != EntryKind::parent)
            show_facts(entry);
    }
    if (!alive(generation) || !instance()->find(pane_id))
        return;  // the viewer closed the window, or shut the toolkit down
    if (Window *w = pane.window())
        w->relayout();
}

}  // namespace gui::files
