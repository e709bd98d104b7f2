// Fresh temporary folders for tests, benchmarks and fuzz targets, and the files in them.
#pragma once

#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

class ScratchFolder {
public:
    // A new empty folder under base (the system's temporary folder by default), removed with
    // everything in it when the object goes.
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

// A scratch folder that is the working folder while the object lives, with an empty config.ini in it
// as Allegro's configuration and the settings file.
class WorkingFolder : public ScratchFolder {
public:
    WorkingFolder();
    // Lets go of config.ini while still inside the folder, then goes back to the working folder before.
    ~WorkingFolder();

    // Writes config.ini anew and reads it as the configuration and the settings file.
    void use_config(const std::string &text);

private:
    std::string previous_;
};

// A working folder laid out as the viewer's run folder: ./config.ini and an empty ./pals/.
class RunFolder : public WorkingFolder {
public:
    RunFolder();
};

void write_file(const std::string &path, const std::string &contents);
void write_file(const std::string &path, const Bytes &bytes);
std::string read_file(const std::string &path);
// The bytes as Allegro's packfile functions read them ("file.dat#OBJECT" included), in the mode
// given (F_READ_PACKED: unpacked); empty when it cannot open the path.
std::string read_with_allegro(const std::string &path, const char *mode = "r");
void make_folder_at(const std::string &path);
bool exists_at(const std::string &path);
// The names in a folder, sorted bytewise.
std::vector<std::string> names_in(const std::string &folder);
