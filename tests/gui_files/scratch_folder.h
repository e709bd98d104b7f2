// A fresh temporary folder per test, and files in it.
#ifndef ZORPA_TESTS_GUI_FILES_SCRATCH_FOLDER_H
#define ZORPA_TESTS_GUI_FILES_SCRATCH_FOLDER_H

#include <string>
#include <vector>

class ScratchFolder {
public:
    // A new folder under base (the system's temporary folder by default), removed with the object.
    explicit ScratchFolder(const std::string &base = "");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::string &path() const { return path_; }
    // path()/name
    std::string operator/(const std::string &name) const;

private:
    std::string path_;
};

void write_file(const std::string &path, const std::string &contents);
std::string read_file(const std::string &path);
// The bytes as Allegro's packfile functions read them ("file.dat#OBJECT" included), in the mode
// given (F_READ_PACKED: unpacked); empty when it cannot open the path.
std::string read_with_allegro(const std::string &path, const char *mode = "r");
void make_folder_at(const std::string &path);
bool exists_at(const std::string &path);
// The names in a folder, sorted bytewise.
std::vector<std::string> names_in(const std::string &folder);

#endif
