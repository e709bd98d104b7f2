/*
 * Keeps named bitmaps in a table per container and in one global table, and serves the
 * RegisterImage, CguiLoadImage and IsImageRegistered calls. table_for turns an id into the table
 * to fill, and find_image walks from an object out through its containers to the global table. A
 * table destroys only the bitmaps that the toolkit loaded itself.
 */
#include "gui/images.h"

#include <allegro.h>

#include "gui/cgui.h"
#include "gui/instance.h"
#include "gui/object.h"
#include "readers/image_file.h"

namespace gui {

namespace {

void release(const Image &image)
{
    // Bitmaps registered by the caller stay the caller's; only loaded ones are destroyed here.
    if (image.owned)
        destroy_bitmap(image.bmp);
}

// The table that RegisterImage's id names.
ImageTable *table_for(int id)
{
    Instance *in = instance();
    if (!in)
        return nullptr;
    // Id 0 names the global table.
    if (id == 0)
        return &in->images;
    Object *object = in->find(id);
    if (!object)
        return nullptr;
    // An object's images go to the container holding it, so siblings share one table.
    Container *holder = object->parent();
    if (!holder)
        holder = object->as_container();  // a window holds its own images
    return holder ? &holder->images : nullptr;
}

}  // namespace

ImageTable::~ImageTable()
{
    for (auto &entry : table_)
        release(entry.second);
}

void ImageTable::set(const std::string &name, const Image &image)
{
    auto it = table_.find(name);
    if (it == table_.end()) {
        table_.emplace(name, image);
        return;
    }
    // Registering the same bitmap again under its name must not destroy it before it is stored.
    if (it->second.bmp != image.bmp)
        release(it->second);
    it->second = image;
}

const Image *ImageTable::find(const std::string &name) const
{
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
}

bool ImageTable::holds(const BITMAP *bmp) const
{
    for (const auto &entry : table_)
        if (entry.second.bmp == bmp)
            return true;
    return false;
}

const Image *find_image(const Object *owner, const std::string &name)
{
    // The innermost container wins, so a name in a window hides the same name in the global table.
    for (const Object *o = owner; o; o = o->parent()) {
        if (const Container *c = o->as_container())
            if (const Image *image = c->images.find(name))
                return image;
    }
    Instance *in = instance();
    return in ? in->images.find(name) : nullptr;
}

void draw_image(BITMAP *bmp, const Image &image, int x, int y)
{
    // masked_blit needs matching colour depths; at other depths the image is copied whole, mask
    // colour included.
    if (image.masked && bitmap_color_depth(image.bmp) == bitmap_color_depth(bmp))
        masked_blit(image.bmp, bmp, 0, 0, x, y, image.bmp->w, image.bmp->h);
    else
        blit(image.bmp, bmp, 0, 0, x, y, image.bmp->w, image.bmp->h);
}

}  // namespace gui

using gui::Image;

int RegisterImage(void *data, const char *name, int type, int id)
{
    // Any other image type is refused with 0, and nothing is registered.
    if (!data || !name || (type != IMAGE_BMP && type != IMAGE_TRANS_BMP))
        return 0;
    gui::ImageTable *table = gui::table_for(id);
    if (!table)
        return 0;
    table->set(name, Image{static_cast<BITMAP *>(data), type == IMAGE_TRANS_BMP, false});
    return 1;
}

int CguiLoadImage(const char *filename, const char *name, int transparent, int id)
{
    if (!filename || !name)
        return -1;
    gui::ImageTable *table = gui::table_for(id);
    if (!table)
        return -1;
    // At the screen's colour depth, so that masked drawing works on the back buffer.
    BITMAP *bmp = load_image_file(filename, screen ? bitmap_color_depth(screen) : get_color_depth());
    // A failed load returns -1 and leaves any earlier image under the name in place.
    if (!bmp)
        return -1;
    table->set(name, Image{bmp, transparent != 0, true});
    return 1;
}

int IsImageRegistered(void *data)
{
    gui::Instance *in = gui::instance();
    if (!in || !data)
        return 0;
    auto *bmp = static_cast<const BITMAP *>(data);
    if (in->images.holds(bmp))
        return 1;
    // Falls back to every container of the open menus, the windows and the window being built.
    return gui::find_object([bmp](const gui::Object &o) {
               const gui::Container *c = o.as_container();
               return c && c->images.holds(bmp);
           }) != nullptr;
}
