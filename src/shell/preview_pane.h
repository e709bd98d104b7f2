#pragma once

#include <allegro.h>

#include <string>

// The picture decoded last by any file manager's preview pane; null until the first preview, and null
// again only when a decode could not even create its bitmap.
extern BITMAP *current_picture;

void preview_picture(void *data, char *path);
void image_menu(void *data);
void save_as_pcx(void *data);

// The name save_as_pcx writes for the selector's answer: ".pcx" is appended unless the name already
// ends in the extension "pcx" (in any case).
std::string pcx_file_name(const char *answer);
