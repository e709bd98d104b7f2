#pragma once

#include <allegro.h>

// The decoded pictures the program owns. A picture stays while it is the current picture or while an
// image registration of the toolkit (a preview pane's "preview") still refers to it.
void keep_picture(BITMAP *picture);
void release_unused_pictures(const BITMAP *current);
int kept_picture_count();
