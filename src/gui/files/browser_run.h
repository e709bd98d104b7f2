// The file browser's part of each run of the toolkit: InitCgui starts it, DeInitCgui ends it.
#pragma once

namespace gui::files {

// Makes the built-in icons and registers them as global images of the run just started.
void start_file_browser();
// Forgets what the run registered and chose: file types, icons, the clipboard. Called once the run's
// windows are gone, so nothing can draw an icon or call a file type any more.
void stop_file_browser();

}  // namespace gui::files
