/*
 * Exercises paste, remove_path, make_folder and make_datafile directly on real folders, without a
 * window. paste takes a clipboard, a destination folder and, on a second call, the existing target
 * the user agreed to replace. Its result says done, conflict, refused, failed or cancelled, with a
 * message, and an optional progress callback can stop it. Tests build their trees in scratch
 * folders and check both sides afterwards. Some need private mounts and skip without them, and two
 * run in child processes because they end the process or restrict it for good.
 */
#include "support/private_mounts.h"
#include "support/scratch_folder.h"

#include "gui/files/file_operations.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Returns 0 on a failed stat, so two paths that cannot be read count as one device and the
    // cross-file-system test skips.
    return stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

// A paste that replaces whatever is at the target, as a user does who is asked and answers Replace.
PasteResult paste_replacing(Clipboard *clipboard, const std::string &folder)
{
    // The first call passes no agreement. On a conflict, the second passes back asked.existing,
    // the target the question was about.
    PasteResult asked = paste(clipboard, folder, nullptr);
    return asked.outcome == PasteOutcome::conflict ? paste(clipboard, folder, &asked.existing) : asked;
}

}  // namespace

TEST(FileOperations, CopyKeepsTheSourceCutMovesIt)
{
    Tree tree;
    Clipboard copy{tree.from / "pic.qel", false};
    // No agreement is needed, since nothing is at the target yet.
    PasteResult copied = paste(&copy, tree.to.path(), nullptr);
    EXPECT_EQ(copied.outcome, PasteOutcome::done);
    EXPECT_EQ(copied.target, tree.to / "pic.qel");
    EXPECT_EQ(read_file(tree.to / "pic.qel"), "picture");
    EXPECT_EQ(read_file(tree.from / "pic.qel"), "picture");
    EXPECT_EQ(copy.path, tree.from / "pic.qel") << "a copy can be pasted again";

    Clipboard cut{tree.from / "album", true};
    EXPECT_EQ(paste(&cut, tree.to.path(), nullptr).outcome, PasteOutcome::done);
    expect_album_at(tree.to / "album");
    EXPECT_FALSE(exists_at(tree.from / "album"));
    EXPECT_EQ(cut.path, "") << "what was cut is pasted once";
    // Both pastes land side by side in to.
    EXPECT_EQ(names_in(tree.to.path()), (std::vector<std::string>{"album", "pic.qel"}));
}

TEST(FileOperations, CopyingAFolderCopiesEverythingInIt)
{
    Tree tree;
    Clipboard copy{tree.from / "album", false};
    EXPECT_EQ(paste(&copy, tree.to.path(), nullptr).outcome, PasteOutcome::done);
    expect_album_at(tree.to / "album");
    expect_album_at(tree.from / "album");
}

TEST(FileOperations, APasteOntoAnExistingNameReportsTheConflictAndChangesNothing)
{
    // Both copy and cut must stop at the question without touching either side.
    for (bool cut : {false, true}) {
        Tree tree;
        write_file(tree.to / "pic.qel", "older");
        make_folder_at(tree.to / "album");
        write_file(tree.to / "album/keep", "kept");
        for (const char *name : {"pic.qel", "album"}) {
            Clipboard clipboard{tree.from / name, cut};
            PasteResult result = paste(&clipboard, tree.to.path(), nullptr);
            EXPECT_EQ(result.outcome, PasteOutcome::conflict) << name;
            EXPECT_NE(result.message.find("exists already"), std::string::npos) << result.message;
            // The clipboard is left as it was, so the paste can be repeated once the user answers.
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
            PasteResult result = paste_replacing(&clipboard, tree.to.path());
            EXPECT_EQ(result.outcome, PasteOutcome::done) << result.message;
            EXPECT_EQ(result.message, "");
            // A cut leaves no source; a copy leaves it.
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
    // Each case is refused for copy and cut, with and without agreement. In the file case the
    // target is the source itself. The last case reaches inner through .. and must still be seen
    // as inside album.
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
                PasteResult result =
                    replace ? paste_replacing(&clipboard, c.folder) : paste(&clipboard, c.folder, nullptr);
                EXPECT_EQ(result.outcome, PasteOutcome::refused) << c.why;
                EXPECT_NE(result.message, "") << c.why;
            }
    // After twenty refused pastes, the source tree is whole.
    EXPECT_EQ(read_file(tree.from / "pic.qel"), "picture");
    expect_album_at(tree.from / "album");
    EXPECT_EQ(names_in(tree.from / "album"), (std::vector<std::string>{"inner", "one.qel"}));
}

TEST(FileOperations, AFolderCanGoNextToItselfUnderAnotherName)
{
    Tree tree;
    make_folder_at(tree.from / "album2");
    Clipboard copy{tree.from / "album", false};
    EXPECT_EQ(paste(&copy, tree.from / "album2", nullptr).outcome, PasteOutcome::done)
        << "album2 only shares the beginning of its name with album";
    expect_album_at(tree.from / "album2/album");
}

TEST(FileOperations, AFailedPasteLeavesBothSidesAsTheyWere)
{
    Tree tree;
    // A default Clipboard holds no path, and pasting it fails.
    Clipboard nothing;
    EXPECT_EQ(paste(&nothing, tree.to.path(), nullptr).outcome, PasteOutcome::failed);
    Clipboard copy{tree.from / "album", false};
    // The destination folder does not exist.
    PasteResult result = paste(&copy, tree.from / "no-such-folder", nullptr);
    EXPECT_EQ(result.outcome, PasteOutcome::failed);
    EXPECT_NE(result.message.find("Cannot paste"), std::string::npos) << result.message;
    expect_album_at(tree.from / "album");
    // Nothing is created in from either.
    EXPECT_EQ(names_in(tree.from.path()), (std::vector<std::string>{"album", "pic.qel"}));
}

TEST(FileOperations, CutAcrossFileSystemsCopiesThenRemovesTheSource)
{
    Tree tree;
    // /dev/shm serves as a second file system only where it exists and stat gives it a different
    // device from the scratch folder.
    if (!std::filesystem::is_directory("/dev/shm") || device_of("/dev/shm") == device_of(tree.from.path()))
        GTEST_SKIP() << "no second file system at hand";
    ScratchFolder other("/dev/shm");
    for (const char *name : {"pic.qel", "album"}) {
        Clipboard cut{tree.from / name, true};
        PasteResult result = paste(&cut, other.path(), nullptr);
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
    // remove_path answers with an empty message on success.
    EXPECT_EQ(remove_path(tree.from / "pic.qel"), "");
    EXPECT_EQ(remove_path(tree.from / "album"), "");
    EXPECT_TRUE(names_in(tree.from.path()).empty());
}

TEST(FileOperations, DeletingALinkLeavesWhatItPointsTo)
{
    Tree tree;
    std::filesystem::create_directory_symlink(tree.from / "album", tree.to / "link");
    // Removing the link removes only the link; the folder it points to keeps its files.
    EXPECT_EQ(remove_path(tree.to / "link"), "");
    expect_album_at(tree.from / "album");
}

TEST(FileOperations, NewFoldersAndDatafilesTakeTheFirstFreeName)
{
    ScratchFolder folder;
    make_folder_at(folder / "New folder 2");
    // With New folder 2 taken in advance, the first call gets New folder and the second skips 2
    // for New folder 3.
    EXPECT_EQ(make_folder(folder.path()).path, folder / "New folder");
    EXPECT_EQ(make_folder(folder.path()).path, folder / "New folder 3");
    write_file(folder / "New datafile.dat", "kept");
    Made datafile = make_datafile(folder.path());
    EXPECT_EQ(datafile.error, "");
    // New datafile.dat exists, so the number 2 goes between the stem and .dat.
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
    // DAT_END as the first entry means a datafile with no objects.
    EXPECT_EQ(loaded[0].type, DAT_END);
    unload_datafile(loaded);
}

TEST(FileOperations, MakingInAFolderThatIsNotThereFails)
{
    ScratchFolder folder;
    // Both makers report failure the same way: an empty path and the system's message in error.
    for (Made made : {make_folder(folder / "missing"), make_datafile(folder / "missing")}) {
        EXPECT_EQ(made.path, "");
        EXPECT_NE(made.error.find("No such file"), std::string::npos) << made.error;
    }
    // Not even the missing folder was made.
    EXPECT_TRUE(names_in(folder.path()).empty());
}

namespace {

// Writes the file, making its folders first.
void put(const std::string &path, const std::string &contents)
{
    make_folder_at(std::filesystem::path(path).parent_path().string());
    write_file(path, contents);
}

// Pictures as the user keeps them: keep/picsdir is a file, work/picsdir a folder of pictures, and
// work/d holds important.txt and the folder d/d with inner.txt.
struct Pictures {
    ScratchFolder top;
    // keep and work are computed from top, which is declared before them and so is built first.
    std::string keep = top / "keep", work = top / "work";
    Pictures()
    {
        put(keep + "/picsdir", "a file");
        put(work + "/picsdir/one.qel", "one");
        put(work + "/picsdir/two.qel", "two");
        put(work + "/d/important.txt", "important");
        put(work + "/d/d/inner.txt", "inner");
    }
    // Checks every file and folder the constructor made, and that work holds nothing more.
    void expect_untouched() const
    {
        EXPECT_EQ(read_file(keep + "/picsdir"), "a file");
        EXPECT_EQ(names_in(work + "/picsdir"), (std::vector<std::string>{"one.qel", "two.qel"}));
        EXPECT_EQ(read_file(work + "/d/important.txt"), "important");
        EXPECT_EQ(read_file(work + "/d/d/inner.txt"), "inner");
        EXPECT_EQ(names_in(work), (std::vector<std::string>{"d", "picsdir"}));
    }
};

}  // namespace

TEST(FileOperations, TheQuestionNamesAFolderThatWouldBeReplacedAsAFolder)
{
    Pictures pictures;
    put(pictures.top / "album/pics", "");  // a folder where work has a file
    put(pictures.work + "/pics", "a file");
    put(pictures.top / "other/pics", "");
    // Each expected question follows the kinds at both ends. An existing folder is called The
    // folder and is said to go with everything in it. Where the source is of the other kind, it is
    // named as the file or the folder that takes the place. Two files get the plain question.
    const struct Case {
        std::string source;
        std::string question;
    } cases[] = {
        {pictures.keep + "/picsdir", "The folder " + pictures.work +
                                         "/picsdir exists already. Replace it and "
                                         "everything in it with the file " +
                                         pictures.keep + "/picsdir?"},
        {pictures.top / "album/pics", pictures.work + "/pics exists already. Replace it?"},
        {pictures.top / "album",
         pictures.work + "/album exists already. Replace it with the folder " + pictures.top / "album?"},
        {pictures.top / "other", "The folder " + pictures.work +
                                     "/other exists already. Replace it and "
                                     "everything in it?"},
    };
    // These two targets are made after the expected questions, which only need their paths, and
    // before any paste.
    put(pictures.work + "/album", "a file where a folder is pasted");
    make_folder_at(pictures.work + "/other/kept");
    for (const Case &c : cases) {
        Clipboard clipboard{c.source, false};
        PasteResult result = paste(&clipboard, pictures.work, nullptr);
        EXPECT_EQ(result.outcome, PasteOutcome::conflict);
        EXPECT_EQ(result.message, c.question);
    }
    // The folder asked about is still whole.
    EXPECT_EQ(names_in(pictures.work + "/picsdir"), (std::vector<std::string>{"one.qel", "two.qel"}));
}

TEST(FileOperations, OnlyWhatTheUserAgreedToIsReplaced)
{
    Pictures pictures;
    Clipboard clipboard{pictures.keep + "/picsdir", false};
    PasteResult asked = paste(&clipboard, pictures.work, nullptr);
    ASSERT_EQ(asked.outcome, PasteOutcome::conflict);
    // Between the question and the answer, another folder takes the name.
    std::filesystem::rename(pictures.work + "/picsdir", pictures.top / "moved");
    put(pictures.work + "/picsdir/new.qel", "new");
    // existing identifies the folder that was asked about, not just its path. The new folder under
    // the same name is therefore not replaced, and a fresh question comes back.
    PasteResult answered = paste(&clipboard, pictures.work, &asked.existing);
    EXPECT_EQ(answered.outcome, PasteOutcome::conflict) << "asked again";
    EXPECT_NE(answered.existing, asked.existing);
    EXPECT_EQ(names_in(pictures.work + "/picsdir"), std::vector<std::string>{"new.qel"});
    // Agreeing to the new folder replaces it.
    EXPECT_EQ(paste(&clipboard, pictures.work, &answered.existing).outcome, PasteOutcome::done);
    EXPECT_EQ(read_file(pictures.work + "/picsdir"), "a file");
    // The folder first asked about, now moved away, keeps both pictures.
    EXPECT_EQ(names_in(pictures.top / "moved"), (std::vector<std::string>{"one.qel", "two.qel"}));
}

TEST(FileOperations, AFolderIsNeverReplacedByWhatIsInsideIt)
{
    for (bool cut : {false, true}) {
        Pictures pictures;
        // d/d would take the name d in work, which is the folder holding it.
        Clipboard clipboard{pictures.work + "/d/d", cut};
        // Refused even with the user's agreement.
        PasteResult result = paste_replacing(&clipboard, pictures.work);
        EXPECT_EQ(result.outcome, PasteOutcome::refused);
        EXPECT_EQ(result.message, "Cannot replace the folder " + pictures.work + "/d with " + pictures.work +
                                      "/d/d, which is inside it");
        pictures.expect_untouched();
    }
}

TEST(FileOperations, TheSameFileOrFolderReachedByAnotherPathIsRefused)
{
    Pictures pictures;
    // linked-work reaches work by a second path, and work/d/picsdir is a second name of
    // keep/picsdir.
    std::filesystem::create_directory_symlink(pictures.work, pictures.top / "linked-work");
    std::filesystem::create_hard_link(pictures.keep + "/picsdir", pictures.work + "/d/picsdir");
    const struct Case {
        const char *why;
        std::string source;
        std::string folder;
    } cases[] = {
        {"a folder into itself through a link", pictures.work + "/d", pictures.top / "linked-work/d/d"},
        {"a file into its folder through a link", pictures.work + "/picsdir/one.qel",
         pictures.top / "linked-work/picsdir"},
        {"a file onto a second name of it", pictures.keep + "/picsdir", pictures.work + "/d"},
    };
    // Each case is the same thing under another name; all are refused, and nothing is changed.
    for (const Case &c : cases)
        for (bool cut : {false, true}) {
            Clipboard clipboard{c.source, cut};
            PasteResult result = paste_replacing(&clipboard, c.folder);
            EXPECT_EQ(result.outcome, PasteOutcome::refused) << c.why;
            EXPECT_NE(result.message, "") << c.why;
        }
    pictures.expect_untouched();
    // The hard link still reads as the file it shares with keep/picsdir.
    EXPECT_EQ(read_file(pictures.work + "/d/picsdir"), "a file");
}

TEST(FileOperations, ACutThroughABindMountIsRefusedAndLosesNothing)
{
    // Skips where the process cannot make mounts of its own.
    SKIP_WITHOUT_PRIVATE_MOUNTS();
    ScratchFolder top;
    put(top / "a/f.qel", "picture");
    put(top / "a/album/one.qel", "one");
    make_folder_at(top / "b");
    // With a bound onto b, b and b/album are a and a/album reached by another path.
    const TestMount bound = TestMount::bind(top / "a", top / "b");
    const struct Case {
        std::string source;
        std::string folder;
    } cases[] = {
        {top / "a/f.qel", top / "b"},
        {top / "a/album", top / "b"},
        {top / "a/album", top / "b/album"},
    };
    // Case three pastes album into itself through the mount. In the cut cases, removing the source
    // after a copy onto itself would lose it, so every case must be refused.
    for (const Case &c : cases)
        for (bool cut : {false, true}) {
            Clipboard clipboard{c.source, cut};
            PasteResult result = paste_replacing(&clipboard, c.folder);
            EXPECT_EQ(result.outcome, PasteOutcome::refused) << c.source << " into " << c.folder;
        }
    EXPECT_EQ(read_file(top / "a/f.qel"), "picture");
    EXPECT_EQ(read_file(top / "a/album/one.qel"), "one");
    EXPECT_EQ(names_in(top / "a"), (std::vector<std::string>{"album", "f.qel"}));
}

TEST(FileOperations, ACutAcrossMountsRemovesTheSourceOnlyOnceTheCopyIsInPlace)
{
    SKIP_WITHOUT_PRIVATE_MOUNTS();
    Tree tree;
    put(tree.to / "disk/pic.qel", "older");
    // Binding disk onto itself gives it a mount of its own. A rename cannot cross mounts, so the
    // cut into disk must copy, then remove, and it replaces the older pic.qel once agreed.
    const TestMount other = TestMount::bind(tree.to / "disk", tree.to / "disk");  // a mount of its own
    for (const char *name : {"pic.qel", "album"}) {
        Clipboard cut{tree.from / name, true};
        PasteResult result = paste_replacing(&cut, tree.to / "disk");
        EXPECT_EQ(result.outcome, PasteOutcome::done) << result.message;
        EXPECT_FALSE(exists_at(tree.from / name));
    }
    EXPECT_EQ(read_file(tree.to / "disk/pic.qel"), "picture");
    expect_album_at(tree.to / "disk/album");
    EXPECT_EQ(names_in(tree.to / "disk"), (std::vector<std::string>{"album", "pic.qel"}));
}

TEST(FileOperations, APasteOntoAFullDiskLeavesBothPlacesAsTheyWereAndSaysWhy)
{
    SKIP_WITHOUT_PRIVATE_MOUNTS();
    Tree tree;
    // 300 KB in album, so the folder cannot fit on the filled disk.
    write_file(tree.from / "album/big.qel", std::string(300 * 1024, 'b'));
    // small_disk mounts a small file system at disk; fill_disk then takes the rest of its space
    // with the file named filler.
    const TestMount disk = TestMount::small_disk(tree.to / "disk");
    const std::string older(40000, 'o');
    // An older file of 40000 bytes, to check that a failed replacement keeps it whole.
    write_file(tree.to / "disk/pic.qel", older);
    fill_disk(tree.to / "disk");
    // Every mix of copy or cut and file or folder fails the same way, even with agreement to
    // replace given.
    for (bool cut : {false, true})
        for (const char *name : {"pic.qel", "album"}) {
            Clipboard clipboard{tree.from / name, cut};
            PasteResult result = paste_replacing(&clipboard, tree.to / "disk");
            EXPECT_EQ(result.outcome, PasteOutcome::failed) << name;
            EXPECT_EQ(result.message, "Cannot paste " + tree.from / name + ": the disk is full");
        }
    EXPECT_TRUE(read_file(tree.to / "disk/pic.qel") == older);
    EXPECT_EQ(names_in(tree.to / "disk"), (std::vector<std::string>{"filler", "pic.qel"}))
        << "no partial copy is left";
    EXPECT_EQ(read_file(tree.from / "pic.qel"), "picture");
    expect_album_at(tree.from / "album");
}

TEST(FileOperations, ACancelledPasteRemovesItsPartialCopyAndKeepsWhatWasThere)
{
    // A copy, and a cut across mounts (a cut within one is a rename, with nothing to cancel).
    const bool can_mount = private_mounts_unavailable().empty();
    for (bool cut : {false, true}) {
        if (cut && !can_mount)
            continue;
        ScratchFolder from, to;
        put(from / "album/one.qel", std::string(1024 * 1024, '1'));
        put(from / "album/two.qel", std::string(1024 * 1024, '2'));
        // A folder album already in to, so the first paste asks and the second replaces it.
        put(to / "album/kept.qel", "kept");
        std::optional<TestMount> other;
        if (cut)
            other.emplace(TestMount::bind(to.path(), to.path()));
        Clipboard clipboard{from / "album", cut};
        std::vector<std::string> seen_during;
        // This paste only asks; its existing is the agreement passed to the cancelled paste.
        PasteResult asked = paste(&clipboard, to.path(), nullptr);
        // The callback gets the bytes done and in total, 2 MiB across both files. Returning false
        // stops the paste, which happens once done reaches 1 MiB.
        PasteResult result =
            paste(&clipboard, to.path(), &asked.existing, [&](std::uintmax_t done, std::uintmax_t total) {
                EXPECT_EQ(total, 2u * 1024 * 1024);
                // The last listing taken during the copy: album and the partial name.
                seen_during = names_in(to.path());
                return done < 1024 * 1024;
            });
        EXPECT_EQ(result.outcome, PasteOutcome::cancelled) << result.message;
        EXPECT_EQ(result.message, "");
        EXPECT_EQ(seen_during.size(), 2u) << "the copy goes to a partial name beside the target";
        EXPECT_EQ(names_in(to.path()), std::vector<std::string>{"album"});
        EXPECT_EQ(names_in(to / "album"), std::vector<std::string>{"kept.qel"});
        EXPECT_EQ(names_in(from / "album"), (std::vector<std::string>{"one.qel", "two.qel"}));
        // Even a cancelled cut keeps its clipboard entry.
        EXPECT_EQ(clipboard.path, from / "album");
    }
}

TEST(FileOperations, APartialCopyLeftByAnEndedProcessIsRemovedByTheNextPasteThere)
{
    Tree tree;
    write_file(tree.from / "album/big.qel", std::string(4 * 1024 * 1024, 'b'));
    // The child writes a byte here once its paste has started, so the parent can kill it mid-copy.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        // Ended in the middle of its paste, as by Ctrl+Alt+End.
        Clipboard clipboard{tree.from / "album", false};
        // The first progress report signals the parent, then waits until the process is killed.
        paste(&clipboard, tree.to.path(), nullptr, [&ready](std::uintmax_t, std::uintmax_t) {
            char byte = 1;
            (void)!write(ready[1], &byte, 1);
            pause();
            return true;
        });
        char byte = 0;  // a paste that never reported lets the test go on all the same
        (void)!write(ready[1], &byte, 1);
        // _exit ends the child without running atexit handlers or the test's teardown.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // SIGKILL leaves no chance to clean up, so the partial copy stays behind.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The partial name carries the child's process id and a count, 1 for its first paste.
    const std::string left = ".zorpa-partial-" + std::to_string(child) + "-1";
    ASSERT_EQ(names_in(tree.to.path()), std::vector<std::string>{left}) << "recognisable by its name";
    // getppid names a process that is still alive, so a partial name built from it belongs to a
    // paste that may still be running and must be kept.
    const std::string running = ".zorpa-partial-" + std::to_string(getppid()) + "-1";
    write_file(tree.to / running, "another viewer's paste still under way");

    Clipboard clipboard{tree.from / "pic.qel", false};
    // The next paste into to removes the dead child's partial copy and keeps the live one.
    EXPECT_EQ(paste(&clipboard, tree.to.path(), nullptr).outcome, PasteOutcome::done);
    EXPECT_EQ(names_in(tree.to.path()), (std::vector<std::string>{running, "pic.qel"}));
    close(ready[0]);
    close(ready[1]);
}

TEST(FileOperations, AFolderHoldingAFifoIsNotPastedAndNothingWaitsForIt)
{
    Tree tree;
    // A FIFO in album; opening it to read would block until a writer came.
    ASSERT_EQ(mkfifo((tree.from / "album/pipe").c_str(), 0600), 0);
    Clipboard clipboard{tree.from / "album", false};
    PasteResult result = paste(&clipboard, tree.to.path(), nullptr);
    EXPECT_EQ(result.outcome, PasteOutcome::failed);
    EXPECT_EQ(result.message,
              "Cannot paste " + tree.from / "album/pipe: it is not a file, a folder or a link");
    // The whole folder is refused before anything is made in to.
    EXPECT_TRUE(names_in(tree.to.path()).empty());
}

TEST(FileOperations, AReadOnlyFolderIsCopiedWithEverythingInItAndItsPermissions)
{
    Tree tree;
    // 0555 takes away write permission, yet the copy of inner must still be filled.
    chmod((tree.from / "album/inner").c_str(), 0555);
    Clipboard clipboard{tree.from / "album", false};
    EXPECT_EQ(paste(&clipboard, tree.to.path(), nullptr).outcome, PasteOutcome::done);
    expect_album_at(tree.to / "album");
    struct stat info;
    ASSERT_EQ(stat((tree.to / "album/inner").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0555u);
    // Made writable again so that the scratch folders can remove what is in them.
    chmod((tree.from / "album/inner").c_str(), 0755);
    chmod((tree.to / "album/inner").c_str(), 0755);
}

namespace {

// From here on in this process renameat2 cannot swap two names, as on a file system without
// RENAME_EXCHANGE (NFS, CIFS, some FUSE file systems).
void forbid_swapping_names()
{
    // Loads the syscall number, and anything but renameat2 jumps three ahead to allow. For
    // renameat2 it loads the flags argument and returns EINVAL when RENAME_EXCHANGE is set;
    // otherwise it skips one to allow.
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[4])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_EXCHANGE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    // PR_SET_NO_NEW_PRIVS lets an unprivileged process install the filter. A failure exits with 2,
    // apart from the 1 of a failed check.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::perror("seccomp");
        _exit(2);
    }
}

// Replaces files and folders with both kinds, by copy and by cut, where names cannot be swapped;
// exits 0 when everything ended where it should and nothing else was left.
void replace_everything_without_swapping()
{
    // The filter cannot be removed, so this runs only in the death test's child.
    forbid_swapping_names();
    Tree tree;
    write_file(tree.to / "pic.qel", "older");
    make_folder_at(tree.to / "album/kept");
    // file is copied over an older file; folder is cut over a folder holding kept.
    Clipboard file{tree.from / "pic.qel", false}, folder{tree.from / "album", true};
    bool pasted = paste_replacing(&file, tree.to.path()).outcome == PasteOutcome::done &&
                  paste_replacing(&folder, tree.to.path()).outcome == PasteOutcome::done;
    bool placed = read_file(tree.to / "pic.qel") == "picture" &&
                  read_file(tree.to / "album/one.qel") == "one" &&
                  read_file(tree.to / "album/inner/two.qel") == "two" && !exists_at(tree.to / "album/kept");
    // from keeps the copied pic.qel, while the cut album is gone.
    bool tidy = names_in(tree.to.path()) == std::vector<std::string>{"album", "pic.qel"} &&
                names_in(tree.from.path()) == std::vector<std::string>{"pic.qel"};
    // The line on stderr is what EXPECT_EXIT matches, and it shows which check failed.
    std::fprintf(stderr, "pasted %d placed %d tidy %d\n", pasted, placed, tidy);
    _exit(pasted && placed && tidy ? 0 : 1);
}

}  // namespace

TEST(FileOperations, WhereNamesCannotBeSwappedAReplaceStillLosesNothing)
{
    // EXPECT_EXIT runs the function in a child process, so the filter never reaches the test
    // runner. Both the exit code 0 and the printed line must match.
    EXPECT_EXIT(replace_everything_without_swapping(), ::testing::ExitedWithCode(0),
                "pasted 1 placed 1 tidy 1");
}
