/*
 * Tests storage's settings file against Allegro's configuration calls. Each test runs in a
 * RunFolder, which is the working folder and holds ./pals, and points Allegro and storage at
 * ./config.ini. It then reads or changes settings through Allegro and checks the file's bytes, its
 * inode and the folder's names. A hard link made by watch tells a save that writes into the file
 * apart from one that puts a new file under the name. The FullDisk test needs its own tmpfs and is
 * skipped where such mounts cannot be made.
 */
#include "storage_fixture.h"

#include "storage/settings_file.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A comment line, a blank line and a mixed-case section name with a dash, so a test can see
// whether a save keeps every line as written.
const std::string stored =
    "# kept as written\n[palette]\nname = vice.ini\n\n[File-manager]\nShow-preview = 1\n";

// Gives 0 when the path cannot be statted. A save that replaces the file shows as a new inode.
ino_t inode_of(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A second name for the file at path: whatever writes into the file in place shows there as well.
void watch(const std::string &path, const std::string &second)
{
    // Both names share one inode, so "watched" changes only when that inode is written. A new file
    // renamed over config.ini leaves "watched" with the old bytes.
    ASSERT_EQ(link(path.c_str(), second.c_str()), 0);
}

// Only the changed value differs; the comment and blank line stay. No leftover file appears beside
// config.ini: only pals and the link.
TEST(SettingsFile, ASaveReplacesTheFileWholeWithEveryLineInIt)
{
    RunFolder scratch;
    write_file("config.ini", stored);
    watch("config.ini", "watched");
    storage::use_settings_file("./config.ini");
    EXPECT_STREQ(get_config_string("palette", "name", ""), "vice.ini");
    set_config_string("palette", "name", "pepto.ini");
    EXPECT_EQ(storage::save_settings(), "");
    EXPECT_EQ(read_file("config.ini"),
              "# kept as written\n[palette]\nname = pepto.ini\n\n[File-manager]\nShow-preview = 1\n");
    EXPECT_EQ(read_file("watched"), stored) << "the file was written in place";
    EXPECT_EQ(names_in("."), (Names{"config.ini", "pals", "watched"}));
}

// get_config_string only reads, so neither save should touch the file, and the inode stays the
// same.
TEST(SettingsFile, NothingIsWrittenWhileNothingChanged)
{
    RunFolder scratch;
    write_file("config.ini", stored);
    storage::use_settings_file("./config.ini");
    const ino_t before = inode_of("config.ini");
    EXPECT_EQ(storage::save_settings(), "");
    get_config_string("palette", "name", "");
    EXPECT_EQ(storage::save_settings(), "");
    EXPECT_EQ(inode_of("config.ini"), before);
}

// Allegro flushes the unsaved setting into config.ini when set_config_file switches away. The test
// checks that the flush too went to a new file, and that reading config.ini again brings the value
// back. The other file must stay as written.
TEST(SettingsFile, WhatAllegroWritesAtASwitchIsSavedWholeBeforeTheFileIsReadAgain)
{
    RunFolder scratch;
    write_file("config.ini", stored);
    write_file("pals/other.ini", "[pal]\nname = Other\n");
    watch("config.ini", "watched");
    storage::use_settings_file("./config.ini");
    set_config_string("probe", "unsaved", "kept");
    set_config_file("pals/other.ini");  // Allegro writes the changed settings out here
    EXPECT_EQ(read_file("watched"), stored) << "the file was written in place";
    storage::use_settings_file("./config.ini");
    EXPECT_STREQ(get_config_string("probe", "unsaved", ""), "kept");
    EXPECT_NE(read_file("config.ini").find("unsaved = kept"), std::string::npos);
    EXPECT_EQ(read_file("pals/other.ini"), "[pal]\nname = Other\n");
}

// Reading a missing file must not create it. The first save creates it, holding only the one
// setting.
TEST(SettingsFile, AMissingFileReadsEmptyAndIsMadeAtTheFirstSave)
{
    RunFolder scratch;
    fs::remove("config.ini");
    storage::use_settings_file("./config.ini");
    EXPECT_STREQ(get_config_string("palette", "name", "(none)"), "(none)");
    EXPECT_FALSE(fs::exists("config.ini"));
    set_config_string("palette", "name", "vice.ini");
    EXPECT_EQ(storage::save_settings(), "");
    EXPECT_EQ(read_file("config.ini"), "[palette]\nname = vice.ini\n");
}

// An 8000-byte value makes the rewrite need more room than the filled tmpfs has. The failed save
// must keep the old bytes, leave no stray file and give a reason. Once the filler is removed, the
// next save must still write the change.
TEST_F(FullDisk, AFailedSaveKeepsTheFileWholeSaysWhyAndIsTriedAgain)
{
    write_file("disk/config.ini", stored);
    storage::use_settings_file("disk/config.ini");
    set_config_string("palette", "name", std::string(8000, 'n').c_str());
    fill_disk("disk");
    EXPECT_EQ(storage::save_settings(), "the disk is full");
    EXPECT_EQ(read_file("disk/config.ini"), stored);
    EXPECT_EQ(names_in("disk"), (Names{"config.ini", "filler"}));

    fs::remove("disk/filler");
    EXPECT_EQ(storage::save_settings(), "") << "the change is still to be saved";
    EXPECT_NE(read_file("disk/config.ini").find(std::string(8000, 'n')), std::string::npos);
}

}  // namespace
