/*
 * Shows one place's listing as a list box of rows (icon, name, size, date) under a line naming the
 * place, with an optional preview pane beside it. The constructor lists the start place, and build
 * makes the children, whose callbacks read the view's state. build must run before go_to, reload
 * or select_row, which use list_ and where_. Every change of place or masks goes through
 * list_again, which replaces listing_, refreshes the line and the list box, then focuses by name
 * or by row.
 */
#include "gui/files/file_view.h"

#include <allegro.h>

#include <algorithm>
#include <filesystem>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/files/browser_actions.h"
#include "gui/files/browser_widgets.h"
#include "gui/files/display_name.h"
#include "gui/files/file_types.h"
#include "gui/files/preview.h"
#include "gui/files/properties.h"
#include "gui/instance.h"
#include "gui/listbox.h"
#include "gui/style.h"
#include "gui/window.h"

namespace gui::files {

namespace {

// Wide enough for a name of 22 characters beside the size and the date, and narrow enough for the
// preview window beside it on an 800-pixel screen.
const int list_width = 440;
const int list_rows = 16;
const int icon_cell = 20;     // a 16-pixel icon and its gap
const int size_column = 80;   // "1023 bytes", the widest size text
const int date_column = 128;  // "2024-05-01 13:07"
const int column_gap = 8;

// The cells of a row's columns, from the row's place.
struct Cells {
    Rect name, size, date;
};

// Lays the columns out from the right: the date takes the last 128 pixels, the size the 80 before
// it after an 8-pixel gap, and the name what is left after the icon cell and another gap. For a
// row at x 0 that is 440 wide, the date starts at 312, the size at 224, and the name runs from 20
// with width 196.
Cells cells_of(const Rect &row)
{
    int date_x = row.right() - date_column;
    int size_x = date_x - column_gap - size_column;
    int name_x = row.x + icon_cell;
    return {{name_x, row.y, size_x - column_gap - name_x, row.h},
            {size_x, row.y, size_column, row.h},
            {date_x, row.y, date_column, row.h}};
}

// At least 16 pixels for the icons, or the font's height if that is taller, plus 2 pixels between
// rows.
int row_height() { return std::max(16, text_height(font)) + 2; }

// The image shown beside an entry: the browser's icons, or the registered type's icon.
std::string icon_name(const Entry &entry)
{
    switch (entry.kind) {
    case EntryKind::parent:
        return "uparrow";
    case EntryKind::folder:
        return "isdirectory";
    case EntryKind::datafile:
        return "datadir";
    case EntryKind::file:
        break;
    }
    // A file with no registered type gets an empty name, and draw_row draws an icon only when
    // find_image finds one.
    const FileType *type = find_file_type(entry.name);
    return type ? type->icon : "";
}

void text_in(BITMAP *bmp, const Rect &cell, const std::string &text, int colour, bool right_aligned)
{
    // Clipping keeps a long text out of the next column; right-aligned text ends at the cell's
    // right edge, and every text is centred vertically.
    ClipScope clip(bmp, cell);
    int x = right_aligned ? cell.right() - text_length(font, text.c_str()) : cell.x;
    textout_ex(bmp, font, text.c_str(), x, cell.y + (cell.h - text_height(font)) / 2, colour, -1);
}

void button_with_tip(const char *icon, const char *tip, void (*press)(void *), FileView *view, bool first)
{
    // The first button starts a new row under the objects before it; the others follow to its
    // right.
    int id = first ? AddButton(DOWNLEFT, icon, press, view) : AddButton(RIGHT, icon, press, view);
    ToolTipText(id, tip);
}

}  // namespace

FileView::FileView(Pair p, const Location &start, ViewOptions options)
    : Container(p, {ADAPTIVE}), location_(start), options_(std::move(options))
{
    listing_ = list_location(location_, {options_.masks, options_.datafiles_as_folders});
}

// The children go before the state that their callbacks use.
FileView::~FileView() { clear(); }

FileView *FileView::find(int id)
{
    Instance *in = instance();
    return in ? dynamic_cast<FileView *>(in->find(id)) : nullptr;
}

void FileView::build()
{
    // The focused row is read before clear destroys the old list box, so a rebuild keeps it; a
    // first build focuses row 0.
    int focus = list_ ? list_->selection() : 0;
    clear();
    TargetScope scope(this);
    auto where = std::make_unique<TextLine>(Pair{DOWNLEFT}, list_width);
    where_ = where.get();
    add_object(std::move(where));
    button_with_tip("#updir", "Up one folder", press_up, this, true);
    button_with_tip("#makedir", "Make a folder", press_make_folder, this, false);
    button_with_tip("#mkdatadir", "Make an Allegro datafile", press_make_datafile, this, false);

    ListRows rows;
    // The list box holds no data: every callback reads listing_ when it is called, so list_again
    // needs only list_->reload after replacing listing_.
    rows.count = [this] { return static_cast<int>(listing_.entries.size()); };
    rows.draw = [this](BITMAP *bmp, int index, const Rect &r, bool selected) {
        draw_row(bmp, index, r, selected);
    };
    rows.selected = [this](int index) { row_focused(index); };
    rows.activated = [this](int index) { row_activated(index); };
    rows.context = [this](int index, int x, int y) { open_context_menu(*this, index, x, y); };
    rows.text = [this](int index) { return name_in_row(index); };
    auto list =
        std::make_unique<ListBox>(Pair{DOWNLEFT}, list_width, list_rows, row_height(), std::move(rows));
    list_ = list.get();
    add_object(std::move(list));

    // Reset so that a rebuild with the preview turned off keeps no pointer into the destroyed
    // children.
    pane_ = nullptr;
    if (options_.preview) {
        StartContainer(RIGHT, ADAPTIVE, "Preview", W_FRAME);
        Size pane = preview_pane_size();
        pane_ = instance()->find(StartContainer(DOWNLEFT, pane.w, pane.h, "", 0))->as_container();
        EndContainer();
        EndContainer();
    }
    // Last, as they take no place that a following object could be put beside.
    add_object(std::make_unique<KeyAction>(KEY_BACKSPACE, [this] { go_up(); }));
    add_object(std::make_unique<KeyAction>(KEY_DEL, [this] { delete_focused(*this); }));
    where_->set(listing_.error.empty() ? display_name(location_path(location_)) : listing_.error);
    select_row(focus);
}

void FileView::focus_list()
{
    if (Window *w = window())
        set_focus(w, list_);
}

const Entry *FileView::focused() const
{
    // -1 when there is no list yet or no selection; any index outside the listing gives null.
    int index = list_ ? list_->selection() : -1;
    return index >= 0 && index < static_cast<int>(listing_.entries.size()) ? &listing_.entries[index]
                                                                           : nullptr;
}

void FileView::go_to(const Location &where, const std::string &focus_name)
{
    location_ = where;
    list_again(focus_name, 0);
}

void FileView::go_up()
{
    if (!has_parent(location_))
        return;
    // The row to focus in the parent is the place just left: the innermost datafile object when
    // inside nested datafile levels, else the last part of the path.
    std::string left = location_.in_datafile && !location_.nested.empty()
                           ? location_.nested.back()
                           : std::filesystem::path(location_.path).filename().string();
    go_to(parent_of(location_), left);
}

void FileView::reload(const std::string &focus_name) { list_again(focus_name, list_->selection()); }

void FileView::list_again(const std::string &focus_name, int otherwise)
{
    listing_ = list_location(location_, {options_.masks, options_.datafiles_as_folders});
    where_->set(listing_.error.empty() ? display_name(location_path(location_)) : listing_.error);
    list_->reload();
    focus_on(focus_name, otherwise);
}

void FileView::set_masks(const std::string &masks)
{
    options_.masks = masks;
    // The focused name is read before listing again, so the same entry stays focused when the new
    // masks still show it.
    const Entry *entry = focused();
    reload(entry ? entry->name : "");
}

void FileView::focus_on(const std::string &name, int otherwise)
{
    int index = otherwise;
    // The loop does not stop at a match, so the last entry of that name wins; with no match, the
    // row otherwise is used.
    for (size_t i = 0; i < listing_.entries.size(); ++i)
        if (listing_.entries[i].name == name)
            index = static_cast<int>(i);
    select_row(index);
}

// The preview is shown even when the focus stays on the same row: what the row shows may be new.
void FileView::select_row(int index)
{
    // quiet_ keeps row_focused from treating this move as the user's; the preview is then shown
    // directly with by_user false.
    quiet_ = true;
    list_->select(index);
    quiet_ = false;
    if (list_->selection() >= 0)
        show_row(list_->selection(), false);
}

void FileView::draw_row(BITMAP *bmp, int index, const Rect &r, bool selected)
{
    const Entry &entry = listing_.entries[static_cast<size_t>(index)];
    int ink = color(bmp, selected ? style.select_text : style.text);
    if (const Image *icon = find_image(this, icon_name(entry))) {
        // The icon is clipped to 16 pixels (icon_cell less 4) so that a wide image cannot cover
        // the name.
        ClipScope clip(bmp, {r.x + 1, r.y, icon_cell - 4, r.h});
        draw_image(bmp, *icon, r.x + 1, r.y + (r.h - icon->bmp->h) / 2);
    }
    Cells cells = cells_of(r);
    text_in(bmp, cells.name, name_in_row(index), ink, false);
    if (entry.kind == EntryKind::file)
        text_in(bmp, cells.size, size_text(entry.size), ink, true);
    if (entry.kind != EntryKind::parent)
        text_in(bmp, cells.date, date_text(entry.modified), ink, false);
}

std::string FileView::name_in_row(int index) const
{
    // The name column's width depends only on the row's width, so a row at 0,0 of the list's row
    // width gives it; 440 gives 196.
    int width = cells_of({0, 0, list_->row_width(), 0}).name.w;
    return name_to_fit(listing_.entries[static_cast<size_t>(index)].shown, width);
}

void FileView::row_focused(int index)
{
    if (!quiet_)
        show_row(index, true);
}

// The viewer that the preview may call comes last: it may do anything.
void FileView::show_row(int index, bool by_user)
{
    const Entry &entry = listing_.entries[static_cast<size_t>(index)];
    // file_focused hears only of plain files the user chose; the preview follows every focus
    // change.
    if (by_user && entry.kind == EntryKind::file && options_.file_focused)
        options_.file_focused(entry);
    if (pane_)
        show_preview(*pane_, location_, entry);
}

void FileView::row_activated(int index)
{
    // A copy, because go_up, go_to or the callback may replace listing_ while the entry is still
    // in use.
    const Entry entry = listing_.entries[static_cast<size_t>(index)];
    if (entry.kind == EntryKind::parent)
        go_up();
    else if (opens_as_folder(entry))
        go_to(opened(location_, entry));
    else if (options_.file_activated)
        options_.file_activated(entry, path_of(entry));
}

}  // namespace gui::files
