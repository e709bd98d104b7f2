/*
 * Checks the storage helpers that write whole files and manage partial entries. write_whole_file
 * replaces a file's bytes while keeping its permission bits, writes through a symbolic link to its
 * target, and leaves no extra entry behind. It returns an error number, which write_failure turns
 * into words. make_partial makes a new entry with a caller-given maker, and
 * remove_abandoned_partials deletes entries named ".zorpa-partial-<pid>-<rest>" only when that pid
 * belongs to an ended process. The partial helper builds such names so tests can match them
 * exactly.
 */
#include "storage_fixture.h"

#include "storage/partial_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

mode_t mode_of(const std::string &path)
{
    struct stat info;
    // Keeps only the permission bits, masking off the file type; gives 0 when stat fails.
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The id of a process that has ended.
pid_t ended_process()
{
    // The child exits at once, and waitpid reaps it before its id is returned.
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::string partial(pid_t pid, const std::string &rest)
{
    return ".zorpa-partial-" + std::to_string(pid) + "-" + rest;
}

TEST(WholeFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingElse)
{
    RunFolder scratch;
    write_file("pic.pcx", "old");
    chmod("pic.pcx", 0640);
    // 0 means success; the 0640 set beforehand must survive the replacement.
    EXPECT_EQ(storage::write_whole_file("pic.pcx", "new bytes"), 0);
    EXPECT_EQ(read_file("pic.pcx"), "new bytes");
    EXPECT_EQ(mode_of("pic.pcx"), 0640u);
    EXPECT_EQ(storage::write_whole_file("fresh.pcx", ""), 0);
    EXPECT_TRUE(fs::is_regular_file("fresh.pcx"));
    // Only the two written files remain besides config.ini and pals, so no partial was left
    // behind.
    EXPECT_EQ(names_in("."), (Names{"config.ini", "fresh.pcx", "pals", "pic.pcx"}));
}

TEST(WholeFile, WritesWhereASymbolicLinkPointsAndKeepsTheLink)
{
    RunFolder scratch;
    fs::create_directory("real");
    write_file("real/config.ini", "old");
    fs::create_symlink("real/config.ini", "link.ini");
    EXPECT_EQ(storage::write_whole_file("link.ini", "new"), 0);
    EXPECT_TRUE(fs::is_symlink("link.ini"));
    EXPECT_EQ(read_file("real/config.ini"), "new");
    // The link still exists and real/ holds only its target, so nothing else was left next to it.
    EXPECT_EQ(names_in("real"), Names{"config.ini"});
}

TEST(WholeFile, AFolderThatIsNotThereIsReportedInWords)
{
    RunFolder scratch;
    write_file("file", "");
    // A missing folder and a path through a regular file must both give the same words.
    for (const char *path : {"missing/pic.pcx", "file/pic.pcx"}) {
        int error = storage::write_whole_file(path, "x");
        EXPECT_NE(error, 0) << path;
        EXPECT_EQ(storage::write_failure(error), "the folder does not exist") << path;
    }
    EXPECT_EQ(storage::write_failure(ENOSPC), "the disk is full");
    EXPECT_EQ(storage::write_failure(EACCES), "the folder cannot be written");
}

TEST_F(FullDisk, AFailedWriteLeavesTheOldFileAsItWasAndRemovesThePartialOne)
{
    const std::string old_bytes(40000, 'o');
    write_file("disk/pic.pcx", old_bytes);
    fill_disk("disk");
    // 40000 new bytes cannot fit on the filled disk.
    int error = storage::write_whole_file("disk/pic.pcx", std::string(40000, 'n'));
    EXPECT_EQ(storage::write_failure(error), "the disk is full");
    EXPECT_EQ(read_file("disk/pic.pcx"), old_bytes);
    error = storage::write_whole_file("disk/new.pcx", std::string(40000, 'n'));
    EXPECT_EQ(storage::write_failure(error), "the disk is full");
    // The new file was not created, and neither attempt left a partial.
    EXPECT_EQ(names_in("disk"), (Names{"filler", "pic.pcx"}));
}

TEST(PartialFiles, EachNewPartialHasANameOfItsOwnInTheFolder)
{
    RunFolder scratch;
    // The maker returns 0 or errno. make_partial passes that result on, for example ENOENT for the
    // folder "missing", and then leaves the out name empty.
    auto make_folder = [](const std::string &path) { return mkdir(path.c_str(), 0700) == 0 ? 0 : errno; };
    std::string first, second;
    ASSERT_EQ(storage::make_partial(".", make_folder, &first), 0);
    ASSERT_EQ(storage::make_partial(".", make_folder, &second), 0);
    EXPECT_NE(first, second);
    // The first partial made by this process is numbered 1.
    EXPECT_EQ(fs::path(first).filename(), partial(getpid(), "1"));
    EXPECT_TRUE(fs::is_directory(second));
    std::string none;
    EXPECT_EQ(storage::make_partial("missing", make_folder, &none), ENOENT);
    EXPECT_EQ(none, "");
}

TEST(PartialFiles, OnlyWhatEndedProcessesLeftIsRemoved)
{
    RunFolder scratch;
    const pid_t ended = ended_process();
    const std::vector<std::string> abandoned = {partial(ended, "1"), partial(ended, "copy")};
    // Kept names include this process's own, a running parent's, and names not of the exact
    // ".zorpa-partial-<pid>-<rest>" form.
    const std::vector<std::string> kept = {
        partial(getpid(), "1"),                     // this process's own work
        partial(getppid(), "1"),                    // a process still running
        ".zorpa-partial-" + std::to_string(ended),  // not made by the viewer: no number after the id
        ".zorpa-partial--1",
        ".zorpa-partial-12a-1",
        "zorpa-partial-" + std::to_string(ended) + "-1",
        ".paste-" + std::to_string(ended) + "-1",
    };
    for (const std::string &name : abandoned) {
        fs::create_directories(name + "/inner");
        write_file(name + "/inner/big", "partial copy");
    }
    for (const std::string &name : kept)
        write_file(name, "kept");
    // The abandoned partials are folders holding files, so removal must take whole trees.
    storage::remove_abandoned_partials(".");
    for (const std::string &name : abandoned)
        EXPECT_FALSE(fs::exists(name)) << name;
    for (const std::string &name : kept)
        EXPECT_EQ(read_file(name), "kept") << name;
}

}  // namespace
