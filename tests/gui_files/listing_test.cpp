/*
 * Tests list_location, which turns a Location (a folder, or a datafile possibly nested inside
 * another) into a Listing of entries plus an error text. Each test builds real folders in a
 * ScratchFolder, with files, symlinks and datafiles made by DatafileWriter or the dat tool. The
 * tests check entry order, masking, entry fields and failure reasons. Listings start with a ".."
 * entry except at the root, and keep it even when reading fails. opened turns an entry into a
 * location inside a datafile, and parent_of leads back out.
 */
#include "listed.h"
#include "support/dat_tool.h"
#include "support/datafile_writer.h"
#include "support/scratch_folder.h"

#include "gui/files/listing.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace gui::files;

namespace {

// Builds a datafile location by hand, without opened, so the path need not have been listed or
// even be a datafile.
Location datafile_at(const std::string &path)
{
    Location location;
    location.path = path;
    location.in_datafile = true;
    return location;
}

// A folder holding folders (names ending in '/') and empty files.
void fill(const ScratchFolder &folder, const std::vector<std::string> &names)
{
    // A trailing '/' marks a folder and is stripped before it is made; every other name becomes an
    // empty file. Names must be non-empty, since back() is read.
    for (const std::string &name : names)
        if (name.back() == '/')
            make_folder_at(folder / name.substr(0, name.size() - 1));
        else
            write_file(folder / name, "");
}

}  // namespace

TEST(Listing, ParentFirstThenFoldersThenFilesByNameIgnoringCase)
{
    // "_x" sorting before "a.QEL" shows that names are compared in lower case: '_' is 95, after
    // 'A' (65) but before 'a' (97). Names equal but for case put the capital first, and "10"
    // precedes "9" because characters are compared, not numbers.
    struct Case {
        const char *why;
        std::vector<std::string> made;
        std::vector<std::string> shown;
    } cases[] = {
        {"folders before files whatever their names", {"a.txt", "zdir/", "b/"}, {"..", "b", "zdir", "a.txt"}},
        {"case does not separate names",
         {"b.qel", "a.QEL", "C", "Z", "_x"},
         {"..", "_x", "a.QEL", "b.qel", "C", "Z"}},
        {"names equal but for case: capitals first",
         {"b.qel", "B.qel", "adir/", "Adir/"},
         {"..", "Adir", "adir", "B.qel", "b.qel"}},
        {"a name before its longer forms", {"ab", "a", "a.b", "A"}, {"..", "A", "a", "a.b", "ab"}},
        {"digits by their characters", {"10", "9", "1"}, {"..", "1", "10", "9"}},
        {"an empty folder has only the parent", {}, {".."}},
    };
    for (const Case &c : cases) {
        // Each case gets its own scratch folder, so names from one case never show in another.
        ScratchFolder folder;
        fill(folder, c.made);
        Listing listing = list_folder(folder.path());
        EXPECT_EQ(listing.error, "") << c.why;
        EXPECT_EQ(names_of(listing), c.shown) << c.why;
    }
}

TEST(Listing, MasksFilterFilesButNeverFolders)
{
    ScratchFolder folder;
    // The folders f and g.txt are always shown, whether or not a mask fits their names. e.pcx.old
    // only looks as if it fits "*.pcx".
    fill(folder, {"a.pcx", "B.PCX", "c.bmp", "d.txt", "e.pcx.old", "f/", "g.txt/"});
    struct Case {
        const char *masks;
        std::vector<std::string> shown;
    } cases[] = {
        {"*.pcx", {"..", "f", "g.txt", "a.pcx", "B.PCX"}},
        {"*.PCX;*.bmp", {"..", "f", "g.txt", "a.pcx", "B.PCX", "c.bmp"}},
        {"", {"..", "f", "g.txt", "a.pcx", "B.PCX", "c.bmp", "d.txt", "e.pcx.old"}},
        {"*", {"..", "f", "g.txt", "a.pcx", "B.PCX", "c.bmp", "d.txt", "e.pcx.old"}},
        {"*.none", {"..", "f", "g.txt"}},
        {"?.txt", {"..", "f", "g.txt", "d.txt"}},
    };
    // An empty mask and "*" both show every file. Case is ignored, so "*.PCX" takes a.pcx.
    for (const Case &c : cases)
        EXPECT_EQ(names_of(list_folder(folder.path(), c.masks)), c.shown) << c.masks;
}

TEST(Listing, EntriesCarryKindSizeDateAndBothFormsOfTheName)
{
    ScratchFolder folder;
    write_file(folder / "five.qel", "12345");
    make_folder_at(folder / "sub");
    write_file(folder / "sub/inside", "some bytes");
    // utimbuf holds access and modification times in seconds since the epoch; modified must read
    // back the same 1000000000.
    struct utimbuf times = {1000000000, 1000000000};
    ASSERT_EQ(utime((folder / "five.qel").c_str(), &times), 0);
    // The link to a folder lists as a folder, while the link to nothing cannot be followed and
    // lists as a file.
    ASSERT_EQ(symlink("sub", (folder / "link-to-sub").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (folder / "dangling").c_str()), 0);

    Listing listing = list_folder(folder.path());
    ASSERT_EQ(names_of(listing),
              (std::vector<std::string>{"..", "link-to-sub", "sub", "dangling", "five.qel"}));
    EXPECT_EQ(listing.entries[0].kind, EntryKind::parent);
    const Entry *five = find_entry(listing, "five.qel");
    EXPECT_EQ(five->kind, EntryKind::file);
    EXPECT_EQ(five->size, 5u);
    EXPECT_EQ(five->modified, 1000000000);
    EXPECT_EQ(five->shown, "five.qel");
    EXPECT_EQ(five->object_type, "");
    EXPECT_EQ(find_entry(listing, "sub")->kind, EntryKind::folder);
    // A folder reports size 0 even though it holds a 10-byte file.
    EXPECT_EQ(find_entry(listing, "sub")->size, 0u);
    EXPECT_EQ(find_entry(listing, "link-to-sub")->kind, EntryKind::folder);
    EXPECT_EQ(find_entry(listing, "dangling")->kind, EntryKind::file);
}

TEST(Listing, TheRootHasNoParentEntry)
{
    // Relies on the root folder being readable and not empty.
    Listing listing = list_folder("/");
    EXPECT_EQ(listing.error, "");
    ASSERT_FALSE(listing.entries.empty());
    EXPECT_NE(listing.entries[0].kind, EntryKind::parent);
}

TEST(Listing, DatafilesAreFoldersOnlyWhenAsked)
{
    ScratchFolder folder;
    // Upper-case ".DAT" counts as a datafile too, while "notes.dat.txt" does not end in .dat.
    // Without the flag, datafiles list as plain files.
    DatafileWriter().data("A", "x").save(folder / "icons.dat");
    DatafileWriter().data("A", "x").save(folder / "UPPER.DAT");
    write_file(folder / "notes.dat.txt", "");

    Listing as_files = list_folder(folder.path());
    EXPECT_EQ(find_entry(as_files, "icons.dat")->kind, EntryKind::file);
    Listing as_folders = list_folder(folder.path(), "*.pcx", true);
    EXPECT_EQ(names_of(as_folders), (std::vector<std::string>{"..", "icons.dat", "UPPER.DAT"}))
        << "datafiles open like folders, so masks leave them in";
    EXPECT_EQ(find_entry(as_folders, "icons.dat")->kind, EntryKind::datafile);
}

TEST(Listing, ADatafileListsItsNamedObjects)
{
    ScratchFolder folder;
    // Of these objects only SUB, LOGO and notes are listed: the nameless one is dropped, and
    // grabber_info adds nothing that is listed.
    DatafileWriter()
        .grabber_info()
        .bitmap("LOGO", 4, 2, 1, 2, 3)
        .data("notes", "hello")
        .data("", "an object without a name cannot be addressed")
        .nested("SUB", DatafileWriter().data("inner.qel", "deep"))
        .save(folder / "res.dat");
    Location datafile =
        opened(folder_location(folder.path()), list_folder(folder.path(), "", true).entries[1]);
    ASSERT_TRUE(datafile.in_datafile);

    Listing listing = list_location(datafile, {});
    EXPECT_EQ(listing.error, "");
    // SUB is a nested datafile, so it sorts ahead of the objects like a folder; LOGO and notes
    // follow by name.
    ASSERT_EQ(names_of(listing), (std::vector<std::string>{"..", "SUB", "LOGO", "notes"}));
    const Entry *notes = find_entry(listing, "notes");
    EXPECT_EQ(notes->kind, EntryKind::file);
    EXPECT_EQ(notes->object_type, "DATA");
    // size is the object's data length, 5 for "hello".
    EXPECT_EQ(notes->size, 5u);
    EXPECT_EQ(find_entry(listing, "LOGO")->object_type, "BMP");
    EXPECT_EQ(find_entry(listing, "SUB")->kind, EntryKind::datafile);
    // full_path gives Allegro's "file#object" form, which Allegro's own file routines can open.
    EXPECT_EQ(read_with_allegro(full_path(datafile, "notes")), "hello");

    Location sub = opened(datafile, *find_entry(listing, "SUB"));
    Listing inner = list_location(sub, {});
    EXPECT_EQ(names_of(inner), (std::vector<std::string>{"..", "inner.qel"}));
    EXPECT_EQ(full_path(sub, "inner.qel"), folder / "res.dat#SUB/inner.qel");
    EXPECT_EQ(read_with_allegro(full_path(sub, "inner.qel")), "deep");
    // Masks filter the objects but leave the nested datafile in.
    EXPECT_EQ(names_of(list_location(datafile, {"*.qel", false})), (std::vector<std::string>{"..", "SUB"}));

    // Going up from a nested datafile returns to its container; going up from a top datafile
    // returns to the folder holding it.
    EXPECT_EQ(parent_of(sub), datafile);
    EXPECT_EQ(parent_of(datafile), folder_location(folder.path()));
}

// Datafiles as a user makes them with Allegro's dat, packed in every way, objects of any type and a
// nested datafile among them; one with a broken font cannot be opened, and says so.
TEST(Listing, ADatafileThatDatWritesListsItsObjectsHoweverItIsPacked)
{
    ScratchFolder folder;
    const std::string path = folder / "made.dat";
    const std::vector<DatObject> objects = {{"notes", "ZORP", "bytes", ""},
                                            {"logo", "BMP", "image24", ""},
                                            {"font", "FONT", "bios-font", ""},
                                            {"sound", "SAMP", "wav8", ""},
                                            {"sub", "FILE", "folder", ""}};
    for (int compression : {0, 1, 2}) {
        SCOPED_TRACE("-c" + std::to_string(compression));
        make_with_dat(path, objects, compression);
        Listing listing = list_location(datafile_at(path), {});
        EXPECT_EQ(listing.error, "");
        std::vector<std::string> names = names_of(listing);
        // The names are sorted first, because only the set of names is checked here.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"..", "font", "logo", "notes", "sound", "sub"}));
        EXPECT_EQ(find_entry(listing, "notes")->object_type, "ZORP");
        EXPECT_EQ(find_entry(listing, "font")->object_type, "FONT");
        EXPECT_EQ(find_entry(listing, "sub")->kind, EntryKind::datafile);
        Location sub = opened(datafile_at(path), *find_entry(listing, "sub"));
        // The nested "folder" object holds two files, which with ".." make 3 entries.
        EXPECT_EQ(list_location(sub, {}).entries.size(), 3u) << "the way up and the folder's two files";
    }
    // The file is rewritten unpacked so that the font's bytes can be found and patched.
    make_with_dat(path, objects, 0);
    std::string bytes = read_file(path);
    const size_t glyphs = bytes.find("FONT") + 12;  // after the type and the two sizes
    ASSERT_EQ(bytes.substr(glyphs, 5), std::string("\0\0\0\1\1", 5)) << "one range of mono glyphs";
    bytes.replace(glyphs + 5, 8, std::string("\0\0\0\x0a\0\0\0\0", 8));  // from 10 down to 0
    write_file(path, bytes);
    Listing listing = list_location(datafile_at(path), {});
    // When a datafile fails to load, it gives the error and only "..", with none of its other
    // objects.
    EXPECT_NE(listing.error.find("not a readable Allegro datafile"), std::string::npos);
    EXPECT_EQ(names_of(listing), std::vector<std::string>{".."});
}

TEST(Listing, PlacesThatCannotBeReadGiveAReasonAndTheWayUp)
{
    ScratchFolder folder;
    write_file(folder / "plain", "not a folder");
    write_file(folder / "fake.dat", "not a datafile either");
    make_folder_at(folder / "empty.dat");
    DatafileWriter().data("A", "x").save(folder / "real.dat");

    // Hand-built locations can point where opened never would: at a non-datafile, at a folder, or
    // through a nested name that is a data object.
    Location fake = datafile_at(folder / "fake.dat");
    Location folder_named_dat = datafile_at(folder / "empty.dat");
    Location missing_nested = datafile_at(folder / "real.dat");
    missing_nested.nested = {"A"};  // a data object, not a datafile
    struct Case {
        const char *why;
        Location location;
        const char *reason;
    } cases[] = {
        {"missing folder", folder_location(folder / "gone"), "No such file or directory"},
        {"a file is no folder", folder_location(folder / "plain"), "Not a directory"},
        {"path too long", folder_location(folder.path() + "/" + std::string(5000, 'x')), "too long"},
        {"not a datafile", fake, "not a readable Allegro datafile"},
        {"a folder is not a datafile", folder_named_dat, "not a readable Allegro datafile"},
        {"no such nested datafile", missing_nested, "holds no datafile A"},
    };
    // Each failing listing still offers "..", so the user can go back.
    for (const Case &c : cases) {
        Listing listing = list_location(c.location, {});
        EXPECT_NE(listing.error.find(c.reason), std::string::npos) << c.why << ": " << listing.error;
        EXPECT_EQ(names_of(listing), std::vector<std::string>{".."}) << c.why;
    }
}

TEST(Listing, AFolderWithoutReadPermissionGivesAReason)
{
    // The superuser ignores mode bits, so the listing would not fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    ScratchFolder folder;
    make_folder_at(folder / "locked");
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0), 0);
    Listing listing = list_folder(folder / "locked");
    // The permissions are restored before any check, so the scratch folder can still be removed
    // whatever the outcome.
    chmod((folder / "locked").c_str(), 0700);
    EXPECT_NE(listing.error.find("Permission denied"), std::string::npos) << listing.error;
    EXPECT_EQ(names_of(listing), std::vector<std::string>{".."});
}

TEST(Listing, TenThousandEntriesAllListedInOrder)
{
    ScratchFolder folder;
    std::vector<std::string> made;
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        // 7919 shares no factor with 10000, so (i * 7919) % 10000 takes every value 0..9999 once,
        // in scrambled order, and gives 10000 distinct names. The prefix case varies with i % 3
        // and the extension with i % 2.
        std::snprintf(name, sizeof name, "%s%05d.%s", i % 3 ? "pic" : "PIC", (i * 7919) % 10000,
                      i % 2 ? "qel" : "pcx");
        made.push_back(name);
        write_file(folder / name, "");
    }
    make_folder_at(folder / "zz-folder");

    Listing listing = list_folder(folder.path());
    // The count is 10000 files plus ".." and zz-folder; the folder sorts before every file despite
    // its name.
    ASSERT_EQ(listing.entries.size(), 10002u);
    EXPECT_EQ(listing.entries[0].name, "..");
    EXPECT_EQ(listing.entries[1].name, "zz-folder");
    EXPECT_TRUE(std::is_sorted(listing.entries.begin(), listing.entries.end(), shown_before));
    std::vector<std::string> names = names_of(listing);
    std::vector<std::string> files(names.begin() + 2, names.end());
    std::sort(files.begin(), files.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(files, made);
    // Odd i gives ".qel", which is 5000 files, plus ".." and the folder.
    EXPECT_EQ(list_folder(folder.path(), "*.qel").entries.size(), 5002u);
}
