// Image namespaces: a table of named bitmaps in every container and a global one per toolkit run.
#pragma once

#include <map>
#include <string>

struct BITMAP;

namespace gui {

class Object;

struct Image {
    BITMAP *bmp = nullptr;
    bool masked = false;  // drawn without the pixels in the mask colour
    bool owned = false;   // loaded by the toolkit, destroyed with its registration
};

class ImageTable {
public:
    ImageTable() = default;
    ImageTable(const ImageTable &) = delete;
    ImageTable &operator=(const ImageTable &) = delete;
    ~ImageTable();

    // Registers or replaces in place.
    void set(const std::string &name, const Image &image);
    const Image *find(const std::string &name) const;
    bool holds(const BITMAP *bmp) const;

private:
    std::map<std::string, Image> table_;
};

// Looks name up in the containers holding owner, innermost first, then globally.
const Image *find_image(const Object *owner, const std::string &name);
void draw_image(BITMAP *bmp, const Image &image, int x, int y);

}  // namespace gui
