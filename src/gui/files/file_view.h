// The browsing part that the file manager and the file selector share: where it is, the buttons up,
// make folder and make datafile, the list of entries and, when asked for, the preview window.
//
// Mouse and keys on the list: a click focuses a row, a double click or Enter opens it (a folder or a
// datafile shown as one) or activates it (a file); a right click opens its context menu; Backspace
// goes up, Delete deletes (asking first) where deleting is allowed.
#pragma once

#include <functional>
#include <string>

#include "gui/files/listing.h"
#include "gui/files/location.h"
#include "gui/object.h"

namespace gui {
class ListBox;
}

namespace gui::files {

class TextLine;

struct ViewOptions {
    std::string masks;  // which files are listed
    bool datafiles_as_folders = false;
    bool cut_and_delete = true;        // "Cut file", "Delete" and the Delete key
    bool copy_and_paste = true;        // "Copy file", "Paste" (and cut, which needs paste)
    bool preview = false;              // the preview window beside the list
    unsigned progress_delay_ms = 500;  // how long a paste runs before it shows its progress
    // A file row took the focus by the user's doing (not by listing the place again).
    std::function<void(const Entry &entry)> file_focused;
    // A file row was activated; path is its full path.
    std::function<void(const Entry &entry, const std::string &path)> file_activated;
};

class FileView : public Container {
public:
    FileView(Pair pos, const Location &start, ViewOptions options);
    ~FileView() override;

    // The view of that id while it exists, else null: what code holds across a nested event loop.
    static FileView *find(int id);

    // Makes the children anew from the current state (after a change of the options).
    void build();
    ViewOptions &options() { return options_; }
    const ViewOptions &options() const { return options_; }
    void focus_list();

    const Location &location() const { return location_; }
    const Listing &listing() const { return listing_; }
    // The focused entry, or null.
    const Entry *focused() const;
    std::string path_of(const Entry &entry) const { return full_path(location_, entry.name); }

    // Lists another place; a place that cannot be read is shown with its reason.
    void go_to(const Location &where, const std::string &focus_name = "");
    void go_up();
    // Lists the place again, the focus on the entry of that name when there is one, else on the row
    // it was on.
    void reload(const std::string &focus_name = "");
    void set_masks(const std::string &masks);

private:
    void draw_row(BITMAP *bmp, int index, const Rect &r, bool selected);
    // The entry's name as its row shows it, cut to fit the name column.
    std::string name_in_row(int index) const;
    void row_focused(int index);
    void select_row(int index);
    void show_row(int index, bool by_user);
    void row_activated(int index);
    void list_again(const std::string &focus_name, int otherwise);
    void focus_on(const std::string &name, int otherwise);

    Location location_;
    ViewOptions options_;
    Listing listing_;
    TextLine *where_ = nullptr;
    ListBox *list_ = nullptr;
    Container *pane_ = nullptr;  // the preview window's contents, null without it
    bool quiet_ = false;         // the focus is being moved by the view itself
};

}  // namespace gui::files
