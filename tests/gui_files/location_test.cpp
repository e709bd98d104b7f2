/*
 * Tests Location, the value naming where the browser is: an absolute folder path, or a datafile
 * path with the names of datafiles nested inside it. folder_location normalises paths, and
 * full_path and location_path build the "file#object" strings. parent_of and opened move up and
 * down, and opening a ".." entry goes where parent_of does.
 */
#include "gui/files/location.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace gui::files;

namespace {

// nested lists the inner datafile names, outermost first.
Location in_datafile(const std::string &path, std::vector<std::string> nested)
{
    Location location;
    location.path = path;
    location.in_datafile = true;
    location.nested = std::move(nested);
    return location;
}

// Only kind and name are set, which is all that opened reads in these cases.
Entry entry(EntryKind kind, const std::string &name)
{
    Entry e;
    e.kind = kind;
    e.name = name;
    return e;
}

}  // namespace

TEST(Location, FoldersAreAbsoluteAndNormal)
{
    // "." and ".." parts and a trailing '/' are removed, and ".." above the root stays at "/".
    EXPECT_EQ(folder_location("/a/./b/../c/").path, "/a/c");
    EXPECT_EQ(folder_location("/").path, "/");
    EXPECT_EQ(folder_location("/..").path, "/");
    // An empty or relative path is taken against the current folder.
    EXPECT_EQ(folder_location("").path, std::filesystem::current_path().string());
    EXPECT_EQ(folder_location("sub").path, (std::filesystem::current_path() / "sub").string());
    EXPECT_FALSE(folder_location("/a").in_datafile);
}

TEST(Location, FullPathsInFoldersAndDatafiles)
{
    EXPECT_EQ(full_path(folder_location("/a"), "pic.qel"), "/a/pic.qel");
    EXPECT_EQ(full_path(folder_location("/"), "pic.qel"), "/pic.qel");
    EXPECT_EQ(full_path(in_datafile("/a/x.dat", {}), "LOGO"), "/a/x.dat#LOGO");
    // Nested datafile names sit between '#' and the object name, joined by '/'.
    EXPECT_EQ(full_path(in_datafile("/a/x.dat", {"SUB", "DEEP"}), "LOGO"), "/a/x.dat#SUB/DEEP/LOGO");
    EXPECT_EQ(location_path(in_datafile("/a/x.dat", {})), "/a/x.dat");
    EXPECT_EQ(location_path(in_datafile("/a/x.dat", {"SUB", "DEEP"})), "/a/x.dat#SUB/DEEP");
    EXPECT_EQ(location_path(folder_location("/a/b")), "/a/b");
}

TEST(Location, GoingUpAndOpening)
{
    struct Case {
        const char *why;
        Location from;
        Location up;
    } cases[] = {
        {"folder", folder_location("/a/b"), folder_location("/a")},
        {"top folder", folder_location("/a"), folder_location("/")},
        {"root stays", folder_location("/"), folder_location("/")},
        {"datafile to its folder", in_datafile("/a/x.dat", {}), folder_location("/a")},
        {"nested datafile", in_datafile("/a/x.dat", {"S", "T"}), in_datafile("/a/x.dat", {"S"})},
    };
    // Going up from the root stays at the root. From a top datafile it goes to the folder holding
    // the file, and from a nested datafile it drops the last name.
    for (const Case &c : cases) {
        EXPECT_EQ(parent_of(c.from), c.up) << c.why;
        EXPECT_EQ(opened(c.from, entry(EntryKind::parent, "..")), c.up) << c.why;
    }
    // has_parent is false only at the root folder; a datafile always has a parent.
    EXPECT_FALSE(has_parent(folder_location("/")));
    EXPECT_TRUE(has_parent(folder_location("/a")));
    EXPECT_TRUE(has_parent(in_datafile("/x.dat", {})));

    EXPECT_EQ(opened(folder_location("/a"), entry(EntryKind::folder, "b")), folder_location("/a/b"));
    // A datafile entry opened in a folder starts a location with no nesting; opened inside a
    // datafile, it adds one level.
    EXPECT_EQ(opened(folder_location("/a"), entry(EntryKind::datafile, "x.dat")),
              in_datafile("/a/x.dat", {}));
    EXPECT_EQ(opened(in_datafile("/a/x.dat", {}), entry(EntryKind::datafile, "S")),
              in_datafile("/a/x.dat", {"S"}));
    // Opening a plain file leaves the location unchanged.
    EXPECT_EQ(opened(folder_location("/a"), entry(EntryKind::file, "f")), folder_location("/a"));
}
