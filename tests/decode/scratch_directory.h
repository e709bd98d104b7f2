// Support shared by the decoder tests: a private working directory per test, files in it, and a
// check that a call leaves Allegro's configuration and the palette files as they should be.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// A fresh temporary directory, made the working directory for the object's lifetime, with an empty
// ./pals/ and an empty ./config.ini as Allegro's current configuration.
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

// Makes config_text, with a [probe] value of "memory", the current configuration, then rewrites the
// file on disk with the probe set to "disk", and remembers every palette file. After the call under
// test, expect_untouched() checks that ./config.ini is current again as read from disk and that no
// palette file was written, created or removed.
class ConfigWatch {
public:
    explicit ConfigWatch(const std::string &config_text);
    void expect_untouched() const;

private:
    std::map<std::string, std::string> palette_files_;
};
