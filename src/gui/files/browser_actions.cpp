/*
 * Carries out the file browser's actions on entries: the context menu of a row, copy and cut to
 * the shared clipboard, paste with a progress window, delete, properties, and the file type's
 * handler. The menu's callbacks get no useful data, so open_context_menu stores the view's id and
 * a copy of the entry in menu_target, and the items in open_entries, before it opens the popup.
 * After each requester the view is looked up again by id, because the requester's loop may have
 * closed it.
 */
#include "gui/files/browser_actions.h"

#include <filesystem>
#include <string>
#include <vector>

#include "gui/cgui.h"
#include "gui/files/clipboard.h"
#include "gui/files/display_name.h"
#include "gui/files/file_types.h"
#include "gui/files/file_view.h"
#include "gui/files/label_text.h"
#include "gui/files/paste_progress.h"
#include "gui/files/properties.h"
#include "gui/menu.h"

namespace gui::files {

namespace {

const char message_title[] = "File browser";

// What the entries of the context menu act on; one menu is open at a time.
struct MenuTarget {
    // An id, not a pointer, so each callback can check through FileView::find that the view still
    // exists.
    int view = 0;  // id of the FileView
    // A copy, so it stays valid when the view reloads its listing.
    Entry entry;
};
MenuTarget menu_target;

struct MenuEntry {
    std::string label;  // empty: a separator line
    void (*chosen)(void *data);
};

// The message becomes the requester's text, with a single Close button.
void tell(const std::string &message) { Req(message_title, (as_request(message) + "|Close").c_str()); }

// Asks with a requester whose first button is yes.
bool ask(const char *title, const std::string &question, const char *yes, const char *no)
{
    // Req gives the index of the chosen button, and yes is button 0.
    return Req(title, (as_request(question) + "|" + yes + "|" + no).c_str()) == 0;
}

std::string name_of(const std::string &path) { return std::filesystem::path(path).filename().string(); }

// Entries can be copied, moved and deleted where the view lists the file system.
bool changeable(const FileView &view) { return !view.location().in_datafile; }

void put_on_clipboard(bool cut)
{
    if (FileView *view = FileView::find(menu_target.view))
        shared_clipboard() = {view->path_of(menu_target.entry), cut};
}

void copy_chosen(void *) { put_on_clipboard(false); }
void cut_chosen(void *) { put_on_clipboard(true); }

// Pastes with the progress of a long copy in a window, which is closed on return.
PasteResult paste_showing_progress(const std::string &folder, const Identity *replacing, unsigned delay_ms)
{
    // The progress window lives only for this call, so it closes whether the paste ends, fails or
    // conflicts.
    PasteProgressWindow progress(display_name(name_of(shared_clipboard().path)), delay_ms);
    return paste(
        &shared_clipboard(), folder, replacing,
        [&progress](std::uintmax_t done, std::uintmax_t total) { return progress.report(done, total); });
}

// Pastes, asking before anything is replaced.
PasteResult paste_asking(const std::string &folder, unsigned progress_delay_ms)
{
    Identity agreed;
    const Identity *replacing = nullptr;
    // On a conflict the user is asked, and after Replace the paste is tried again, passing the
    // identity of the file they agreed to replace. The loop ends on any outcome other than a
    // conflict, or on Keep.
    for (;;) {
        PasteResult result = paste_showing_progress(folder, replacing, progress_delay_ms);
        if (result.outcome != PasteOutcome::conflict)
            return result;
        if (!ask("Paste", result.message, "~Replace", "~Keep"))
            return {PasteOutcome::cancelled, result.target, "", {}};
        agreed = result.existing;
        replacing = &agreed;
    }
}

void paste_into(FileView &view)
{
    int id = view.id();
    PasteResult result = paste_asking(view.location().path, view.options().progress_delay_ms);
    if (result.outcome == PasteOutcome::cancelled)
        return;
    // The paste's requesters and progress window run the event loop, so the view may be gone by
    // now.
    FileView *still = FileView::find(id);
    // Only a completed paste reloads the listing; any outcome that carries a message is then told.
    if (still && result.outcome == PasteOutcome::done)
        still->reload(name_of(result.target));
    if (!result.message.empty())
        tell(result.message);
}

void paste_chosen(void *)
{
    if (FileView *view = FileView::find(menu_target.view))
        paste_into(*view);
}

void delete_entry(FileView &view, const Entry &entry)
{
    int id = view.id();
    std::string path = view.path_of(entry);
    std::string question = entry.kind == EntryKind::file
                               ? "Delete " + entry.shown + "?"
                               : "Delete the folder " + entry.shown + " and everything in it?";
    if (!ask("Delete", question, "~Yes", "~No"))
        return;
    std::string error = remove_path(path);
    // The listing is reloaded even when removing failed, so it shows what is left.
    if (FileView *still = FileView::find(id))
        still->reload(entry.name);
    if (!error.empty())
        tell(error);
}

void delete_chosen(void *)
{
    if (FileView *view = FileView::find(menu_target.view))
        delete_entry(*view, menu_target.entry);
}

void add_fact(const char *title, const std::string &value)
{
    // An empty fact adds no line.
    if (!value.empty())
        AddTag(DOWNLEFT, (std::string(title) + as_label(value)).c_str());
}

void properties_chosen(void *)
{
    FileView *view = FileView::find(menu_target.view);
    if (!view)
        return;
    Properties facts = properties_of(view->location(), menu_target.entry);
    if (!facts.error.empty()) {
        tell(facts.error);
        return;
    }
    MkDialogue(ADAPTIVE, "Properties", W_FLOATING);
    add_fact("Name: ", facts.name);
    add_fact("Size: ", facts.size);
    add_fact("Date: ", facts.date);
    add_fact("Type: ", facts.type);
    AddButton(DOWNLEFT, "Close", CloseWin, nullptr);
    DisplayWin();
}

// The type's handler with the entry's path; the last thing done.
void action_chosen(void *)
{
    FileView *view = FileView::find(menu_target.view);
    // Nothing happens unless both the view and a file type for the entry's name are found.
    const FileType *type = view ? find_file_type(menu_target.entry.name) : nullptr;
    if (type)
        call_with_path(type->handler, type->data, view->path_of(menu_target.entry));
}

std::vector<MenuEntry> context_entries(const FileView &view, const Entry &entry)
{
    const ViewOptions &options = view.options();
    // The parent row can only take Paste; it gets no Copy, Cut, Delete or Properties.
    bool row = entry.kind != EntryKind::parent;
    bool here = changeable(view);
    std::vector<MenuEntry> entries;
    if (here && row && options.copy_and_paste)
        entries.push_back({"Copy file", copy_chosen});
    if (here && row && options.copy_and_paste && options.cut_and_delete)
        entries.push_back({"Cut file", cut_chosen});
    // Paste is offered only while the clipboard holds a path.
    if (here && options.copy_and_paste && !shared_clipboard().path.empty())
        entries.push_back({"Paste", paste_chosen});
    if (here && row && options.cut_and_delete)
        entries.push_back({"Delete", delete_chosen});
    if (!row)
        return entries;
    // A separator only when edit entries come before Properties.
    if (!entries.empty())
        entries.push_back({"", nullptr});
    entries.push_back({"Properties", properties_chosen});
    const FileType *type = entry.kind == EntryKind::file ? find_file_type(entry.name) : nullptr;
    // The type's own entry needs both a handler and an action name.
    if (type && type->handler && !type->action.empty())
        entries.push_back({type->action, action_chosen});
    return entries;
}

void make_entry(FileView &view, Made (*make)(const std::string &folder))
{
    if (!changeable(view)) {
        tell("Nothing can be made inside a datafile");
        return;
    }
    Made made = make(view.location().path);
    if (made.error.empty())
        view.reload(name_of(made.path));
    else
        tell(made.error);
}

// The items of the menu being opened; build_context_menu reads them when the popup builds itself.
std::vector<MenuEntry> open_entries;

void build_context_menu(void *)
{
    for (const MenuEntry &entry : open_entries) {
        if (entry.label.empty())
            MkGroove();
        else
            MkMenuItem(0, entry.label.c_str(), "", entry.chosen, nullptr);
    }
}

}  // namespace

void press_up(void *view) { static_cast<FileView *>(view)->go_up(); }

void press_make_folder(void *view) { make_entry(*static_cast<FileView *>(view), make_folder); }

void press_make_datafile(void *view) { make_entry(*static_cast<FileView *>(view), make_datafile); }

void open_context_menu(FileView &view, int index, int x, int y)
{
    // index must be a valid row of the view's listing.
    const Entry &entry = view.listing().entries[static_cast<size_t>(index)];
    open_entries = context_entries(view, entry);
    // When no entry applies (the parent row of a view inside a datafile, say), no menu opens and
    // menu_target is left unchanged.
    if (open_entries.empty())
        return;
    menu_target = {view.id(), entry};
    open_popup(x, y, build_context_menu, nullptr);
}

void delete_focused(FileView &view)
{
    const Entry *entry = view.focused();
    // The entry is copied because delete_entry reloads the view, which may replace the listing
    // that focused points into.
    if (entry && entry->kind != EntryKind::parent && changeable(view) && view.options().cut_and_delete)
        delete_entry(view, Entry(*entry));
}

}  // namespace gui::files
