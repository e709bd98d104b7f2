// The structure check that stands before every datafile the toolkit or the viewer hands to Allegro,
// whose own reader crashes on a truncated or inconsistent file.
#include <gtest/gtest.h>

#include <string>

#include "datafile_writer.h"
#include "gui/files/datafile_check.h"
#include "scratch_folder.h"

namespace {

// Builds a datafile with every kind the checks below change: a data object, a bitmap, an eight-bit
// bitmap and a nested datafile with its own data and bitmap. It saves the file and returns its
// bytes, so each test can cut or patch a copy.
std::string sound_datafile(const ScratchFolder &folder) {
    DatafileWriter inner;
    inner.data("text", "hello").bitmap("icon", 4, 3, 10, 20, 30);
    DatafileWriter outer;
    outer.data("about", "ZORPA").bitmap("logo", 16, 8, 255, 255, 0).bitmap8("small", 2, 2, 5).nested("more", inner);
    outer.save(folder / "sound.dat");
    return read_file(folder / "sound.dat");
}

TEST(DatafileCheck, TakesWellFormedDatafilesAndTheViewersOwn) {
    ScratchFolder folder;
    sound_datafile(folder);
    EXPECT_TRUE(datafile_is_sound((folder / "sound.dat").c_str()));
    for (const char *name : {"tukicons.dat", "fonts.dat"})
        EXPECT_TRUE(datafile_is_sound((std::string(ZORPA_DATA_DIR) + "/" + name).c_str())) << name;
}

TEST(DatafileCheck, RefusesEveryCutShortCopy) {
    ScratchFolder folder;
    const std::string whole = sound_datafile(folder);
    // Every prefix, from the empty file up to one byte short of the whole, must be refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        write_file(folder / "cut.dat", whole.substr(0, length));
        EXPECT_FALSE(datafile_is_sound((folder / "cut.dat").c_str())) << "cut to " << length << " bytes";
    }
}

// Offsets in the file DatafileWriter writes: the packfile magic and DAT_MAGIC, then the object count.
const size_t count_at = 8;

TEST(DatafileCheck, RefusesInconsistentFiles) {
    ScratchFolder folder;
    const std::string whole = sound_datafile(folder);
    // The first BMP chunk in the file. Its depth is at bitmap_header, its width two bytes after
    // and its height four after, as the cases below patch them.
    const size_t bitmap_header = whole.find("BMP ") + 12;   // after the type and the two sizes
    // The count is four bytes, high byte first. 0 0 0 5 claims five objects where the outer file
    // holds four, and all ones reads as negative.
    struct Case {
        const char *what;
        size_t at;
        std::string bytes;
    } cases[] = {
        {"more objects counted than there are", count_at, std::string("\0\0\0\5", 4)},
        {"a negative object count", count_at, "\xff\xff\xff\xff"},
        {"an object of a kind Allegro has no safe loader for", whole.find("DATA"), "ZZZZ"},
        {"a bitmap of an unknown depth", bitmap_header, std::string("\0\7", 2)},
        {"a bitmap without width", bitmap_header + 2, std::string("\0\0", 2)},
        {"a bitmap larger than its object", bitmap_header + 4, std::string("\x0f\xff", 2)},
    };
    // Each case patches a fresh copy of the whole file, so only one thing is wrong at a time.
    for (const Case &c : cases) {
        std::string changed = whole;
        changed.replace(c.at, c.bytes.size(), c.bytes);
        write_file(folder / "changed.dat", changed);
        EXPECT_FALSE(datafile_is_sound((folder / "changed.dat").c_str())) << c.what;
    }
}

TEST(DatafileCheck, RefusesWhatIsNoDatafile) {
    ScratchFolder folder;
    write_file(folder / "empty.dat", "");
    write_file(folder / "text.dat", "just some text, no datafile at all");
    make_folder_at(folder / "folder.dat");
    for (const char *name : {"empty.dat", "text.dat", "folder.dat", "missing.dat"})
        EXPECT_FALSE(datafile_is_sound((folder / name).c_str())) << name;
    // A null path is refused too.
    EXPECT_FALSE(datafile_is_sound(nullptr));
}

}  // namespace
