// A fresh temporary folder for a benchmark's files, removed with the object.
#ifndef ZORPA_BENCH_GUI_FILES_TEMP_FOLDER_H
#define ZORPA_BENCH_GUI_FILES_TEMP_FOLDER_H

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the XXXXXX in the buffer in place and creates a folder with a unique
        // name. If it fails, the program aborts.
        std::string pattern = (std::filesystem::temp_directory_path() / "zorpa-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    // remove_all deletes the folder together with everything written into it.
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // Copying is deleted so that exactly one object removes the folder.
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

#endif
