// Names that are hard on a file browser: '#' (Allegro's datafile marker), very long names, bytes that
// are not UTF-8, and files that go away between the listing and their use.
#include "listed.h"
#include "support/datafile_writer.h"
#include "support/scratch_folder.h"

#include "gui/files/file_operations.h"
#include "gui/files/listing.h"
#include "gui/files/properties.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace gui::files;

namespace {

// Lists the name in a fresh folder, then copies, cuts and deletes it by the listed bytes.
void expect_usable(const std::string &name, const std::string &shown)
{
    ScratchFolder from, to;
    write_file(from / name, "payload");
    Listing listing = list_folder(from.path());
    // The entry is found by its raw name bytes. shown replaces each byte that is not printable
    // UTF-8 with '?', as the cases below show: "caf\xE9" gives "caf?", and a newline gives "?".
    const Entry *entry = find_entry(listing, name);
    ASSERT_NE(entry, nullptr) << shown;
    EXPECT_EQ(entry->shown, shown);
    // The path is built from the raw name, not the shown one, so every operation below reaches the
    // real file.
    std::string path = full_path(folder_location(from.path()), entry->name);
    EXPECT_EQ(properties_of(folder_location(from.path()), *entry).name, shown);

    Clipboard copy{path, false};
    // The flag is false for this copy and true for the cut below. The copy is removed afterwards
    // (an empty string means success), so the cut can paste under the same name.
    EXPECT_EQ(paste(&copy, to.path(), nullptr).outcome, PasteOutcome::done) << shown;
    EXPECT_EQ(read_file(to / name), "payload") << shown;
    EXPECT_EQ(remove_path(to / name), "") << shown;
    Clipboard cut{path, true};
    EXPECT_EQ(paste(&cut, to.path(), nullptr).outcome, PasteOutcome::done) << shown;
    EXPECT_FALSE(exists_at(path)) << shown;
    // After the cut, the source is gone and the target folder holds only the one name.
    EXPECT_EQ(names_in(to.path()), std::vector<std::string>{name}) << shown << ": nothing else left behind";
}

}  // namespace

TEST(BadNames, HardNamesAreListedShownSafelyAndUsableByTheirBytes)
{
    expect_usable("a#b.qel", "a#b.qel");
    expect_usable("#", "#");
    expect_usable(std::string(255, 'n'), std::string(255, 'n'));
    expect_usable("caf\xE9.qel", "caf?.qel");
    expect_usable("\xFF\xFE", "??");
    expect_usable("line\nbreak", "line?break");
}

TEST(BadNames, AHashInANameIsNotTakenForADatafileObject)
{
    ScratchFolder folder;
    write_file(folder / "a#b.qel", "Q");
    // Writes a datafile with one object named TOP that holds "T".
    DatafileWriter().data("TOP", "T").save(folder / "x#y.dat");
    Location here = folder_location(folder.path());
    // Reading the plain file through Allegro returns its content, so the '#' in its name is not
    // treated as the datafile marker.
    EXPECT_EQ(read_with_allegro(full_path(here, "a#b.qel")), "Q");

    Listing listing = list_folder(folder.path(), "", true);
    const Entry *datafile = find_entry(listing, "x#y.dat");
    ASSERT_NE(datafile, nullptr);
    // opened gives the location inside the datafile. Listing it finds TOP, and its full path reads
    // back the object's data.
    Location inside = opened(here, *datafile);
    Listing objects = list_location(inside, {});
    EXPECT_EQ(objects.error, "");
    ASSERT_NE(find_entry(objects, "TOP"), nullptr);
    EXPECT_EQ(read_with_allegro(full_path(inside, "TOP")), "T");
}

TEST(BadNames, ANameTooLongForTheSystemIsAnErrorNotACrash)
{
    ScratchFolder folder;
    std::string too_long(300, 'x');
    write_file(folder / "f", "");
    // A 300-character name fails in each operation with a result rather than a crash: the paste
    // reports failed, remove_path returns error text, and make_folder returns an empty path with
    // an error mentioning "too long".
    Clipboard clipboard{folder / too_long, false};
    EXPECT_EQ(paste(&clipboard, folder.path(), nullptr).outcome, PasteOutcome::failed);
    EXPECT_NE(remove_path(folder / too_long), "");
    Made made = make_folder(folder / too_long);
    EXPECT_EQ(made.path, "");
    EXPECT_NE(made.error.find("too long"), std::string::npos) << made.error;
}

TEST(BadNames, FilesThatVanishAfterTheListingGiveAnErrorText)
{
    ScratchFolder folder, elsewhere;
    write_file(folder / "gone.qel", "x");
    make_folder_at(folder / "gone-folder");
    Listing listing = list_folder(folder.path());
    // The files are removed after the listing, so its entries now name things that no longer
    // exist.
    std::filesystem::remove(folder / "gone.qel");
    std::filesystem::remove(folder / "gone-folder");
    Location here = folder_location(folder.path());

    for (const char *name : {"gone.qel", "gone-folder"}) {
        const Entry *entry = find_entry(listing, name);
        ASSERT_NE(entry, nullptr);
        Properties properties = properties_of(here, *entry);
        EXPECT_NE(properties.error.find("No such file"), std::string::npos) << properties.error;
        EXPECT_EQ(properties.name, "");
        EXPECT_NE(remove_path(full_path(here, name)).find("no longer exists"), std::string::npos);
        Clipboard clipboard{full_path(here, name), true};
        PasteResult result = paste(&clipboard, elsewhere.path(), nullptr);
        EXPECT_EQ(result.outcome, PasteOutcome::failed);
        EXPECT_NE(result.message.find("no longer exists"), std::string::npos) << result.message;
        // The cut failed, so the clipboard still holds the path and a retry remains possible.
        EXPECT_EQ(clipboard.path, full_path(here, name)) << "a failed cut keeps the clipboard";
    }
    EXPECT_TRUE(names_in(elsewhere.path()).empty());
}
