// Copying a file, a symbolic link or a folder with everything in it to a new partial name in a folder
// (see storage/partial_files.h), telling how far the copy has come. Each file is on disk (fsync)
// before the copy counts as complete; folders get the source's permissions once everything is in them.
#pragma once

#include <filesystem>
#include <string>

#include "gui/files/file_operations.h"

namespace gui::files {

struct Copied {
    std::string path;     // the complete copy; empty when there is none
    std::string failure;  // why there is none, or empty when it was cancelled
};

// Copies source into folder under a new partial name. A copy that fails or that progress stops
// leaves nothing behind.
Copied copy_to_partial(const std::filesystem::path &source, const std::string &folder,
                       const PasteProgress &progress);

}  // namespace gui::files
