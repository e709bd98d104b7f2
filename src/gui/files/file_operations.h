// What the file browser does to files: copy, cut and paste, delete, make a folder or a datafile.
// Nothing is overwritten or deleted unless the caller asks for it; every failure comes back as a text
// for the user.
#ifndef ZORPA_GUI_FILES_FILE_OPERATIONS_H
#define ZORPA_GUI_FILES_FILE_OPERATIONS_H

#include <string>

namespace gui::files {

// A file or folder chosen with copy or cut, waiting to be pasted.
struct Clipboard {
    std::string path;  // empty: nothing to paste
    bool cut = false;  // the source goes away when pasted
};

enum class PasteOutcome {
    done,      // in place under target (message: a warning, or empty)
    conflict,  // target exists and replace was not asked for: nothing changed
    refused,   // onto itself, or a folder into itself: nothing changed
    failed,    // message says why: nothing changed
};

struct PasteResult {
    PasteOutcome outcome = PasteOutcome::failed;
    std::string target;  // folder joined with the source's name
    std::string message;
};

// Pastes the clipboard's path into the folder under its own name. With replace, an existing target
// is replaced, and kept when the paste fails. A done cut empties the clipboard.
PasteResult paste(Clipboard *clipboard, const std::string &folder, bool replace);

// Deletes a file, or a folder with everything in it (the caller has asked the user first). Returns
// an empty text, or why it failed.
std::string remove_path(const std::string &path);

struct Made {
    std::string path;   // what was made; empty on failure
    std::string error;  // why it failed
};

// A new empty folder "New folder" in the folder, numbered ("New folder 2", ...) when the name is taken.
Made make_folder(const std::string &folder);
// A new Allegro datafile holding no objects, "New datafile.dat", numbered in the same way.
Made make_datafile(const std::string &folder);

}  // namespace gui::files

#endif
