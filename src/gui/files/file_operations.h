// What the file browser does to files: copy, cut and paste, delete, make a folder or a datafile.
// Nothing is overwritten or deleted unless the caller asks for it; every failure comes back as a text
// for the user.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gui::files {

// A file or folder chosen with copy or cut, waiting to be pasted.
struct Clipboard {
    std::string path;  // empty: nothing to paste
    bool cut = false;  // the source goes away when pasted
};

// What a file or folder is on disk, whichever path reaches it (links, bind mounts).
struct Identity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    bool operator==(const Identity &other) const { return device == other.device && inode == other.inode; }
    bool operator!=(const Identity &other) const { return !(*this == other); }
};

enum class PasteOutcome {
    done,       // in place under target (message: a warning, or empty)
    conflict,   // something is at target that was not agreed to be replaced: nothing changed
    refused,    // target is the source, lies inside it or holds it: nothing changed
    failed,     // message says why: nothing changed
    cancelled,  // stopped while copying: nothing changed
};

struct PasteResult {
    PasteOutcome outcome = PasteOutcome::failed;
    std::string target;   // folder joined with the source's name
    std::string message;  // for a conflict, the question to ask, naming what would be replaced
    Identity existing;    // for a conflict, what is at target
};

// Told how many of the bytes to copy are copied, as a copy goes on; false stops it.
using PasteProgress = std::function<bool(std::uintmax_t done, std::uintmax_t total)>;

// Pastes the clipboard's path into the folder under its own name. What is at the target is replaced
// only while it is what replacing identifies (the existing of a conflict the user agreed to), and
// only once the copy is complete: a copy goes to a new partial name in the folder first (see
// storage/partial_files.h), which replaces the target by a rename. A cut moves by a rename, or across
// file systems by a copy after which the source is removed. A paste that fails or is cancelled
// leaves both places as they were. A done cut empties the clipboard.
PasteResult paste(Clipboard *clipboard, const std::string &folder, const Identity *replacing,
                  const PasteProgress &progress = {});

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
