/*
 * Makes test mounts inside a mount namespace that the process enters once, on the first call to
 * private_mounts_unavailable. Each TestMount owns one mount, and it detaches the mount when it
 * goes unless it was moved from. fill_disk writes until its file system takes no more.
 */
#include "support/private_mounts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

std::string enter_private_namespace()
{
    // Making a mount namespace and mounts needs root, so anyone else gets the skip reason.
    if (geteuid() != 0)
        return "making mounts needs root";
    if (unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    // Mounts made from here on stay in this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
    return "";
}

void check(int result, const std::string &what)
{
    if (result != 0)
        throw std::runtime_error("cannot " + what + ": " + std::strerror(errno));
}

}  // namespace

std::string private_mounts_unavailable()
{
    // Entered at most once per process; later calls repeat the first answer, so every test skips
    // with the same reason.
    static const std::string why = enter_private_namespace();
    return why;
}

TestMount TestMount::small_disk(const std::string &at)
{
    std::filesystem::create_directories(at);
    check(mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k"), "mount a tmpfs on " + at);
    return TestMount(at);
}

TestMount TestMount::bind(const std::string &from, const std::string &onto)
{
    check(mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr), "bind " + from + " onto " + onto);
    return TestMount(onto);
}

// The moved-from object's path is cleared, so only one of the two unmounts.
TestMount::TestMount(TestMount &&other) noexcept : at_(std::move(other.at_)) { other.at_.clear(); }

TestMount::~TestMount()
{
    // A lazy unmount: it goes ahead even while files inside are still open.
    if (!at_.empty())
        umount2(at_.c_str(), MNT_DETACH);
}

void fill_disk(const std::string &folder)
{
    const std::string path = folder + "/filler";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd < 0 ? -1 : 0, "make " + path);
    const std::vector<char> block(4096, 'f');
    // Whole 4096-byte blocks until a write fails or takes nothing, then single bytes to use up the
    // last partial block.
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // What is left of a block.
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}
