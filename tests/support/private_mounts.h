// Mounts that tests make in a mount namespace of the test process's own: a small file system to fill
// up, a folder bound onto another. Nobody outside the process sees them, and they go with it. Making
// them needs root.
#pragma once

#include <cstddef>
#include <string>

// "" when this process can make such mounts, else why not: the reason to skip a test.
std::string private_mounts_unavailable();

// In a test body: skips the test, with the reason, where such mounts cannot be made.
#define SKIP_WITHOUT_PRIVATE_MOUNTS()                                                                        \
    do {                                                                                                     \
        const std::string why_not_ = private_mounts_unavailable();                                           \
        if (!why_not_.empty())                                                                               \
            GTEST_SKIP() << why_not_;                                                                        \
    } while (0)

// A mount on a folder, undone with the object; throws when it cannot be made.
class TestMount {
public:
    // An empty tmpfs of 256 KiB on the folder at, made when missing.
    static TestMount small_disk(const std::string &at);
    // The folder from, seen at onto as well.
    static TestMount bind(const std::string &from, const std::string &onto);
    ~TestMount();
    TestMount(TestMount &&other) noexcept;
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;
    TestMount &operator=(TestMount &&) = delete;

private:
    explicit TestMount(std::string at) : at_(std::move(at)) {}
    std::string at_;
};

// Writes the file "filler" into folder until its file system takes no more.
void fill_disk(const std::string &folder);
