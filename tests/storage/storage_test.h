// What the storage tests share: the names in a folder, and a test in a scratch working directory
// holding "disk", a small tmpfs of its own that the test fills once it has written what it needs there.
#pragma once

#include "private_mounts.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

// The names in a folder.
inline std::set<std::string> names_in(const std::string &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_PRIVATE_MOUNTS();
        disk_.emplace(TestMount::small_disk("disk"));
    }

private:
    ScratchDirectory scratch_;
    std::optional<TestMount> disk_;  // unmounted before the directory goes
};
