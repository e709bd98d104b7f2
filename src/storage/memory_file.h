// A file that lives in memory and still has a path, for Allegro's readers and writers, which take
// file names: what Allegro writes there cannot fail for want of disk space, and can then be written
// to disk whole.
#pragma once

#include <string>

namespace storage {

class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    // 0 when the file is there, else why it could not be made (an errno value).
    int error() const { return error_; }
    // A name that opens it, within this process only.
    const std::string &path() const { return path_; }
    // What it holds; empty when it cannot be read.
    std::string read() const;
    // Makes it hold bytes; false when it cannot.
    bool hold(const std::string &bytes);

private:
    int fd_ = -1;
    int error_ = 0;
    std::string path_;
};

}  // namespace storage
