#pragma once

// Shows the current picture alone on a 320x240 (or 320x200) screen until a key is pressed, then brings
// the viewer back at 800x600 with a new main panel.
void show_fullscreen(void *data);
