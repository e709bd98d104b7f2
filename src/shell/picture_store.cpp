/*
 * Owns the decoded pictures and frees the ones that are no longer shown. A picture is kept while
 * it is the current picture or while it is still registered with the toolkit.
 */
#include "shell/picture_store.h"

#include "gui/cgui.h"

#include <algorithm>
#include <vector>

// Never destroyed: the pictures still kept at exit stay reachable through it, not leaked.
static std::vector<BITMAP *> &kept()
{
    static auto *pictures = new std::vector<BITMAP *>;
    return *pictures;
}

void keep_picture(BITMAP *picture)
{
    if (picture)
        kept().push_back(picture);
}

void release_unused_pictures(const BITMAP *current)
{
    auto &pictures = kept();
    auto in_use = [current](BITMAP *picture) { return picture == current || IsImageRegistered(picture); };
    // Moves the pictures in use to the front, so the tail from first_unused onward can be
    // destroyed and erased in one pass.
    auto first_unused = std::partition(pictures.begin(), pictures.end(), in_use);
    std::for_each(first_unused, pictures.end(), destroy_bitmap);
    pictures.erase(first_unused, pictures.end());
}

int kept_picture_count() { return static_cast<int>(kept().size()); }
