// What the storage tests share: a test in a scratch run folder holding "disk", a small tmpfs of its
// own that the test fills once it has written what it needs there.
#pragma once

#include "support/private_mounts.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_PRIVATE_MOUNTS();
        disk_.emplace(TestMount::small_disk("disk"));
    }

private:
    RunFolder scratch_;
    std::optional<TestMount> disk_;  // unmounted before the folder goes
};
