#include "scratch_folder.h"

#include "gui/files/file_operations.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace gui::files;

namespace {

// A source folder with a file and a folder tree in it, and an empty destination.
struct Tree {
    ScratchFolder from, to;
    Tree()
    {
        write_file(from / "pic.qel", "picture");
        make_folder_at(from / "album/inner");
        write_file(from / "album/one.qel", "one");
        write_file(from / "album/inner/two.qel", "two");
    }
};

void expect_album_at(const std::string &folder)
{
    EXPECT_EQ(read_file(folder + "/one.qel"), "one");
    EXPECT_EQ(read_file(folder + "/inner/two.qel"), "two");
}

std::uintmax_t device_of(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

}  // namespace

TEST(FileOperations, CopyKeepsTheSourceCutMovesIt)
{
    Tree tree;
    Clipboard copy{tree.from / "pic.qel", false};
    PasteResult copied = paste(&copy, tree.to.path(), false);
    EXPECT_EQ(copied.outcome, PasteOutcome::done);
    EXPECT_EQ(copied.target, tree.to / "pic.qel");
    EXPECT_EQ(read_file(tree.to / "pic.qel"), "picture");
    EXPECT_EQ(read_file(tree.from / "pic.qel"), "picture");
    EXPECT_EQ(copy.path, tree.from / "pic.qel") << "a copy can be pasted again";

    Clipboard cut{tree.from / "album", true};
    EXPECT_EQ(paste(&cut, tree.to.path(), false).outcome, PasteOutcome::done);
    expect_album_at(tree.to / "album");
    EXPECT_FALSE(exists_at(tree.from / "album"));
    EXPECT_EQ(cut.path, "") << "what was cut is pasted once";
    EXPECT_EQ(names_in(tree.to.path()), (std::vector<std::string>{"album", "pic.qel"}));
}

TEST(FileOperations, CopyingAFolderCopiesEverythingInIt)
{
    Tree tree;
    Clipboard copy{tree.from / "album", false};
    EXPECT_EQ(paste(&copy, tree.to.path(), false).outcome, PasteOutcome::done);
    expect_album_at(tree.to / "album");
    expect_album_at(tree.from / "album");
}

TEST(FileOperations, APasteOntoAnExistingNameReportsTheConflictAndChangesNothing)
{
    for (bool cut : {false, true}) {
        Tree tree;
        write_file(tree.to / "pic.qel", "older");
        make_folder_at(tree.to / "album");
        write_file(tree.to / "album/keep", "kept");
        for (const char *name : {"pic.qel", "album"}) {
            Clipboard clipboard{tree.from / name, cut};
            PasteResult result = paste(&clipboard, tree.to.path(), false);
            EXPECT_EQ(result.outcome, PasteOutcome::conflict) << name;
            EXPECT_NE(result.message.find("exists already"), std::string::npos) << result.message;
            EXPECT_EQ(clipboard.path, tree.from / name);
        }
        EXPECT_EQ(read_file(tree.to / "pic.qel"), "older");
        EXPECT_EQ(names_in(tree.to / "album"), std::vector<std::string>{"keep"});
        EXPECT_EQ(read_file(tree.from / "pic.qel"), "picture");
        expect_album_at(tree.from / "album");
    }
}

TEST(FileOperations, ReplacingWhenAskedTakesTheSourcesPlaceWhateverWasThere)
{
    for (bool cut : {false, true}) {
        Tree tree;
        make_folder_at(tree.to / "pic.qel");  // a folder where a file is pasted
        write_file(tree.to / "pic.qel/x", "");
        write_file(tree.to / "album", "a file where a folder is pasted");
        for (const char *name : {"pic.qel", "album"}) {
            Clipboard clipboard{tree.from / name, cut};
            PasteResult result = paste(&clipboard, tree.to.path(), true);
            EXPECT_EQ(result.outcome, PasteOutcome::done) << result.message;
            EXPECT_EQ(result.message, "");
            EXPECT_EQ(exists_at(tree.from / name), !cut);
        }
        EXPECT_EQ(read_file(tree.to / "pic.qel"), "picture");
        expect_album_at(tree.to / "album");
        EXPECT_EQ(names_in(tree.to.path()), (std::vector<std::string>{"album", "pic.qel"}))
            << "nothing left under a hidden name";
    }
}

TEST(FileOperations, PastingOntoItselfOrAFolderIntoItselfIsRefused)
{
    Tree tree;
    struct Case {
        const char *why;
        std::string source;
        std::string folder;
    } cases[] = {
        {"file into its own folder", tree.from / "pic.qel", tree.from.path()},
        {"folder into its own folder", tree.from / "album", tree.from.path()},
        {"folder into itself", tree.from / "album", tree.from / "album"},
        {"folder into a folder inside it", tree.from / "album", tree.from / "album/inner"},
        {"the same, written with ..", tree.from / "album", tree.from / "album/inner/../inner"},
    };
    for (const Case &c : cases)
        for (bool cut : {false, true})
            for (bool replace : {false, true}) {
                Clipboard clipboard{c.source, cut};
                PasteResult result = paste(&clipboard, c.folder, replace);
                EXPECT_EQ(result.outcome, PasteOutcome::refused) << c.why;
                EXPECT_NE(result.message, "") << c.why;
            }
    EXPECT_EQ(read_file(tree.from / "pic.qel"), "picture");
    expect_album_at(tree.from / "album");
    EXPECT_EQ(names_in(tree.from / "album"), (std::vector<std::string>{"inner", "one.qel"}));
}

TEST(FileOperations, AFolderCanGoNextToItselfUnderAnotherName)
{
    Tree tree;
    make_folder_at(tree.from / "album2");
    Clipboard copy{tree.from / "album", false};
    EXPECT_EQ(paste(&copy, tree.from / "album2", false).outcome, PasteOutcome::done)
        << "album2 only shares the beginning of its name with album";
    expect_album_at(tree.from / "album2/album");
}

TEST(FileOperations, AFailedPasteLeavesBothSidesAsTheyWere)
{
    Tree tree;
    Clipboard nothing;
    EXPECT_EQ(paste(&nothing, tree.to.path(), false).outcome, PasteOutcome::failed);
    Clipboard copy{tree.from / "album", false};
    PasteResult result = paste(&copy, tree.from / "no-such-folder", false);
    EXPECT_EQ(result.outcome, PasteOutcome::failed);
    EXPECT_NE(result.message.find("Cannot paste"), std::string::npos) << result.message;
    expect_album_at(tree.from / "album");
    EXPECT_EQ(names_in(tree.from.path()), (std::vector<std::string>{"album", "pic.qel"}));
}

TEST(FileOperations, CutAcrossFileSystemsCopiesThenRemovesTheSource)
{
    Tree tree;
    if (!std::filesystem::is_directory("/dev/shm") || device_of("/dev/shm") == device_of(tree.from.path()))
        GTEST_SKIP() << "no second file system at hand";
    ScratchFolder other("/dev/shm");
    for (const char *name : {"pic.qel", "album"}) {
        Clipboard cut{tree.from / name, true};
        PasteResult result = paste(&cut, other.path(), false);
        EXPECT_EQ(result.outcome, PasteOutcome::done) << result.message;
        EXPECT_FALSE(exists_at(tree.from / name));
    }
    EXPECT_EQ(read_file(other / "pic.qel"), "picture");
    expect_album_at(other / "album");
    EXPECT_EQ(names_in(other.path()), (std::vector<std::string>{"album", "pic.qel"}));
}

TEST(FileOperations, DeleteRemovesAFileOrAWholeFolder)
{
    Tree tree;
    EXPECT_EQ(remove_path(tree.from / "pic.qel"), "");
    EXPECT_EQ(remove_path(tree.from / "album"), "");
    EXPECT_TRUE(names_in(tree.from.path()).empty());
}

TEST(FileOperations, DeletingALinkLeavesWhatItPointsTo)
{
    Tree tree;
    std::filesystem::create_directory_symlink(tree.from / "album", tree.to / "link");
    EXPECT_EQ(remove_path(tree.to / "link"), "");
    expect_album_at(tree.from / "album");
}

TEST(FileOperations, NewFoldersAndDatafilesTakeTheFirstFreeName)
{
    ScratchFolder folder;
    make_folder_at(folder / "New folder 2");
    EXPECT_EQ(make_folder(folder.path()).path, folder / "New folder");
    EXPECT_EQ(make_folder(folder.path()).path, folder / "New folder 3");
    write_file(folder / "New datafile.dat", "kept");
    Made datafile = make_datafile(folder.path());
    EXPECT_EQ(datafile.error, "");
    EXPECT_EQ(datafile.path, folder / "New datafile 2.dat");
    EXPECT_EQ(read_file(folder / "New datafile.dat"), "kept") << "an existing file is never overwritten";
    EXPECT_TRUE(std::filesystem::is_directory(folder / "New folder 3"));
}

TEST(FileOperations, ANewDatafileLoadsAsAnEmptyDatafile)
{
    ScratchFolder folder;
    Made made = make_datafile(folder.path());
    ASSERT_EQ(made.error, "");
    DATAFILE *loaded = load_datafile(made.path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded[0].type, DAT_END);
    unload_datafile(loaded);
}

TEST(FileOperations, MakingInAFolderThatIsNotThereFails)
{
    ScratchFolder folder;
    for (Made made : {make_folder(folder / "missing"), make_datafile(folder / "missing")}) {
        EXPECT_EQ(made.path, "");
        EXPECT_NE(made.error.find("No such file"), std::string::npos) << made.error;
    }
    EXPECT_TRUE(names_in(folder.path()).empty());
}
