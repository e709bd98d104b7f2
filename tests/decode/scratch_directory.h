// A private working directory for each test or benchmark, and the files in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// A fresh temporary directory, made the working directory for the object's lifetime, with an empty
// ./pals/ and an empty ./config.ini as the settings file, as the viewer uses it.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory &) = delete;
    ScratchDirectory &operator=(const ScratchDirectory &) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void write_file(const std::string &path, const std::string &text);
void write_file(const std::string &path, const Bytes &bytes);
std::string read_file(const std::string &path);

// Writes an uncompressed Allegro datafile holding one data object under the given name.
void write_datafile(const std::string &path, const std::string &object_name, const Bytes &data);
