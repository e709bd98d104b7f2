// A check that a call leaves Allegro's configuration and the palette files as they should be.
#pragma once

#include <map>
#include <string>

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
