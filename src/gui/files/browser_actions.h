// What the user does to entries through the buttons, the context menu and the Delete key. Each asks
// with a requester before deleting or replacing, and tells with one what went wrong.
#pragma once

namespace gui::files {

class FileView;

// Button callbacks; data is the FileView.
void press_up(void *view);
void press_make_folder(void *view);
void press_make_datafile(void *view);

// The context menu of the row index, at screen point x, y.
void open_context_menu(FileView &view, int index, int x, int y);
// Deletes the focused entry after asking, where the view allows deleting.
void delete_focused(FileView &view);

}  // namespace gui::files
