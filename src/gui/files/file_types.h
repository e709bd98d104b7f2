// The registry of file types behind RegisterFileType.
#pragma once

#include <string>

namespace gui::files {

using PathCallback = void (*)(void *data, char *path);

struct FileType {
    std::string extension;
    PathCallback handler = nullptr;
    void *data = nullptr;
    std::string action;  // the handler's menu text; empty without a handler
    std::string icon;    // image name
    std::string label;
    PathCallback viewer = nullptr;
};

// The type of a listed name, by the extension Allegro's get_extension finds, or null. The pointer is
// valid until the next registration or clear.
const FileType *find_file_type(const std::string &name);

// Forgets every registration; called when the toolkit shuts down.
void clear_file_types();

// Calls callback(data, path) with the path in a buffer of its own, released after the call, so the
// callback may write into it. Does nothing for a null callback.
void call_with_path(PathCallback callback, void *data, const std::string &path);

}  // namespace gui::files
