// The catalogue of palette files: what a scan of ./pals/ lists, the requester when it finds nothing,
// and the configuration around it. The catalogue of a process only grows, so each test looks at the
// entries its own scan added.
#include "support/shell_fixture.h"

#include "gui/instance.h"
#include "gui/window.h"
#include "readers/config_file.h"
#include "shell/config_panel.h"
#include "shell/palette_catalogue.h"
#include "storage/settings_file.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace {

using Entry = std::pair<std::string, std::string>;  // file name, description

const std::vector<NamedAnswer> go_check = click_or_hot_key("~Go check the problem", "g");
const Answer by_click = go_check[0].answer, by_hot_key = go_check[1].answer;

// Title and labels of the requester shown when the scan finds no palette file. WindowText is
// compared whole with EXPECT_EQ, so this text must match what the program shows, character for
// character.
const WindowText error_requester{
    "Error",
    {"There is no palette definition files , program will use default one stored inside source code",
     "~Go check the problem"}};

// What one call of scan() saw. The pairs come in catalogue order, and the windows are noted in the
// order the answers were used.
struct Scan {
    // Only the entries this scan appended. The catalogue keeps the entries of earlier scans in the
    // same process.
    std::vector<Entry> added;
    std::vector<WindowText> requesters;
};

// Runs a scan, answering the requesters it shows with answers.
Scan scan(std::vector<Answer> answers = {})
{
    // The catalogue reads from index 1 up to palette_list_count. The new entries are therefore
    // before+1 to the count after the scan. For example, a count of 4 before and 6 after gives
    // indices 5 and 6.
    const int before = palette_list_count;
    Scan result;
    // The answers are queued before the scan, so a requester the scan opens has them waiting.
    // play() then runs the queued steps.
    note_and_answer(std::move(answers), &result.requesters);
    scan_palette_files();
    play();
    for (int i = before + 1; i <= palette_list_count; ++i)
        result.added.emplace_back(palette_list_files.at(i), palette_list_descriptions.at(i));
    return result;
}

// What is on the screen once a scan found files: nothing, and no requester came before.
const std::vector<WindowText> nothing_shown{WindowText{}};

// Writes the smallest file the scan reads a description from: a [pal] section with "name" and one
// other key. The description goes in raw, so each caller chooses the exact text expected back.
void write_palette(const std::string &name, const std::string &description)
{
    write_file("pals/" + name, "[pal]\nname = " + description + "\n0r = 10\n");
}

// The palette files that a listing of the folder in its own order gives (what the search matches).
std::vector<std::string> matching_files_in_directory_order()
{
    // This repeats the search's filter so that the expected order comes from the same listing. The
    // standard does not specify the order of directory_iterator, so a sorted list would not do.
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator("pals")) {
        const std::string name = entry.path().filename().string();
        // Keeps regular files only, whose names do not start with '.' and whose extension is
        // exactly ".ini". For example, ".hidden.ini", a folder "folder.ini" and "notes.txt" are
        // all left out.
        if (entry.is_regular_file() && name[0] != '.' && entry.path().extension() == ".ini")
            names.push_back(name);
    }
    return names;
}

class Catalogue : public ShellTest {};

TEST_F(Catalogue, FindingNoPaletteFileShowsOneErrorRequesterAndSwitchesNoConfiguration)
{
    // why labels the trace, and make_pals builds the folder for the case. answer alternates
    // between click and hot key, so both ways of closing the requester are covered.
    struct Case {
        const char *why;
        std::function<void()> make_pals;
        Answer answer;
    } cases[] = {
        {"no pals folder", [] { fs::remove_all("pals"); }, by_hot_key},
        {"an empty pals folder", [] { fs::create_directory("pals"); }, by_click},
        {"only a folder named x.ini", [] { fs::create_directories("pals/x.ini"); }, by_hot_key},
        {"only a hidden file",
         [] {
             fs::create_directory("pals");
             write_palette(".h.ini", "Hidden");
         },
         by_click},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from no folder, whatever the previous case left, before make_pals
        // builds its own state.
        fs::remove_all("pals");
        c.make_pals();
        // This value exists only in memory. If it is still readable after the scan and absent from
        // ./config.ini on disk, the scan neither left another file current nor wrote the settings
        // out.
        set_config_string("kept", "value", "held in memory");
        const Scan result = scan({c.answer});
        // The requester comes first, then an empty WindowText for the empty screen once it is
        // answered. The requester is therefore shown exactly once.
        EXPECT_EQ(result.requesters, (std::vector<WindowText>{error_requester, WindowText{}}));
        EXPECT_TRUE(result.added.empty());
        EXPECT_STREQ(get_config_string("kept", "value", ""), "held in memory");
        EXPECT_EQ(read_file("config.ini").find("held in memory"), std::string::npos)
            << "./config.ini was left for a palette file, which wrote it back";
    }
}

TEST_F(Catalogue, ListsEveryPaletteFileInDirectoryOrderEachWithItsOwnDescription)
{
    const std::map<std::string, std::string> palettes = {
        {"pepto.ini", "Pepto's colours"},
        {"vice.ini", "The colours of VICE"},
        {"a.ini", "First"},
        {"zz.ini", "Last by name"},
        {"m.ini", "Middle"},
    };
    for (const auto &[name, description] : palettes)
        write_palette(name, description);
    // Three decoys follow: a wrong extension, a hidden name and a folder ending in ".ini". None
    // may appear, so the set must equal the five palettes exactly.
    write_palette("notes.txt", "Not a palette file");
    write_palette(".hidden.ini", "Hidden");
    fs::create_directory("pals/folder.ini");

    const Scan result = scan();
    EXPECT_EQ(result.requesters, nothing_shown);
    // Comparing as sets first reports missing or extra entries even when the order is wrong. The
    // order is checked on its own afterwards.
    EXPECT_EQ(std::set<Entry>(result.added.begin(), result.added.end()),
              std::set<Entry>(palettes.begin(), palettes.end()));
    std::vector<std::string> names;
    for (const Entry &entry : result.added)
        names.push_back(entry.first);
    EXPECT_EQ(names, matching_files_in_directory_order()) << "the catalogue keeps the search's order";
}

TEST_F(Catalogue, AFileWithoutADescriptionOfItsOwnIsCalledPalette)
{
    // The first four files lack a usable [pal] name: the key is missing, its value is empty, the
    // file is empty, or the key sits in another section. named.ini shows that section and key
    // match regardless of case. hash#name.ini shows that a '#' in the name does not stop the read.
    const std::map<std::string, std::string> files = {
        {"no_key.ini", "[pal]\n0r = 10\n"},
        {"empty_key.ini", "[pal]\nname =\n"},
        {"zero_bytes.ini", ""},
        {"other_section.ini", "[palette]\nname = In another section\n"},
        {"named.ini", "[PAL]\nNAME = Section and key in capitals\n"},
        {"hash#name.ini", "[pal]\nname = Read as a plain file\n"},
    };
    for (const auto &[name, text] : files)
        write_file("pals/" + name, text);
    const std::set<Entry> expected = {
        {"no_key.ini", "Palette"},
        {"empty_key.ini", "Palette"},
        {"zero_bytes.ini", "Palette"},
        {"other_section.ini", "Palette"},
        {"named.ini", "Section and key in capitals"},
        // Allegro reads "file#object" from a datafile only where the datafile part exists.
        {"hash#name.ini", "Read as a plain file"},
    };
    const Scan result = scan();
    EXPECT_EQ(std::set<Entry>(result.added.begin(), result.added.end()), expected);
}

TEST_F(Catalogue, AReadOnlyFileIsListed)
{
    write_palette("locked.ini", "Read only");
    // Read permission only, for owner, group and others. The scan must still list the file, so it
    // needs only to read it.
    fs::permissions("pals/locked.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(scan().added, (std::vector<Entry>{{"locked.ini", "Read only"}}));
}

TEST_F(Catalogue, MoreThanFiftyOneFilesAreAllListed)
{
    std::set<Entry> expected;
    // Sixty files, each with a distinct description, so a dropped or repeated entry shows up in
    // the set comparison as well as in the size.
    for (int i = 0; i < 60; ++i) {
        const std::string number = std::to_string(i);
        write_palette("p" + number + ".ini", "Palette number " + number);
        expected.insert({"p" + number + ".ini", "Palette number " + number});
    }
    const Scan result = scan();
    EXPECT_EQ(result.added.size(), 60u);
    EXPECT_EQ(std::set<Entry>(result.added.begin(), result.added.end()), expected);
}

// The panel lists whatever the catalogue holds, however long: it keeps to the screen, its frame of rows
// scrolls, and the box and "Save" below it can be used.
TEST_F(Catalogue, WithTwoHundredFilesThePanelKeepsToTheScreenAndSaveCanBePressed)
{
    for (int i = 0; i < 200; ++i)
        write_palette("p" + std::to_string(i) + ".ini", "Palette number " + std::to_string(i));
    // A 120-character description makes one row far wider than the rest, which tests that the
    // panel still fits on the screen.
    write_palette("wide.ini", std::string(120, 'w'));
    ASSERT_EQ(scan().added.size(), 201u);
    show_config_panel(nullptr);
    // The last window in the list is the one on top, which is the panel just shown.
    const gui::Window &panel = *gui::instance()->windows.back();
    EXPECT_GE(panel.rect.x, 0);
    EXPECT_GE(panel.rect.y, 0);
    EXPECT_LE(panel.rect.right(), screen->w);
    EXPECT_LE(panel.rect.bottom(), screen->h);
    // The heading's parent is the frame holding every row. With 201 rows it can only fit by
    // scrolling.
    const gui::Object *frame = gui::instance()->find(CguiFindObject(" filename : description"))->parent();
    EXPECT_TRUE(frame->as_container()->scrolls());
    for (const char *text : {"Filename", "Save"}) {
        const gui::Object *object = gui::instance()->find(object_in_window(panel.id(), text));
        ASSERT_NE(object, nullptr) << text;
        // The visible rectangle equals the whole rectangle only when the object is cut by neither
        // the screen nor its container, so it can be clicked.
        const gui::Rect seen = object->visible_rect(), whole = object->screen_rect();
        EXPECT_EQ(seen.w, whole.w) << text;
        EXPECT_EQ(seen.h, whole.h) << text;
    }
    // Clicking near the right edge and pressing End puts the cursor after the text. Twelve
    // backspaces clear a box that holds at most twelve characters.
    const Box box = box_of(object_in_window(panel.id(), "Filename"));
    CguiScriptClick(box.right() - 5, box.cy());
    CguiScriptKey(KEY_END, 0);
    for (int i = 0; i < 12; ++i)
        CguiScriptKey(KEY_BACKSPACE, 8);
    CguiScriptText("p199.ini");
    click_on("Save");
    play();
    EXPECT_TRUE(window_titles().empty()) << "Save closes the panel";
    EXPECT_NE(read_file("config.ini").find("name = p199.ini"), std::string::npos) << read_file("config.ini");
}

TEST_F(Catalogue, ALongDescriptionIsCutTo127BytesOfWholeCharactersAndALongNameIsRead)
{
    // 251 characters plus ".ini" make a 255-byte name.
    const std::string long_name = std::string(251, 'n') + ".ini";  // the longest name a folder takes
    // A description of 200 bytes is expected back as its first 127.
    write_palette("long_description.ini", std::string(200, 'd'));
    // 126 bytes plus the two-byte "é" make 128. Cutting at 127 would split the character, so the
    // whole character goes and 126 bytes remain.
    write_palette("wide_end.ini", std::string(126, 'd') + "\xC3\xA9");
    write_palette(long_name, "Found through a long path");
    const Scan result = scan();
    EXPECT_EQ(std::set<Entry>(result.added.begin(), result.added.end()),
              (std::set<Entry>{{"long_description.ini", std::string(127, 'd')},
                               {"wide_end.ini", std::string(126, 'd')},
                               {long_name, "Found through a long path"}}));
}

// Allegro's parser wrote a character of several bytes past its line buffer when it ended a line of
// about the buffer's size; such lines in a palette file and in ./config.ini are read in full.
TEST_F(Catalogue, LongLinesEndingInWideCharactersAreReadInFull)
{
    std::string lines;
    // Each line is "k = " plus length-4 letters, followed by a four-byte character. For length 250
    // that is 4 + 246 + 4 = 254 bytes before the newline. Over the nine lengths the lines run from
    // 254 to 262 bytes.
    for (int length = 250; length <= 258; ++length)
        lines += "k = " + std::string(length - 4, 'a') + "\xF0\x9F\x98\x80\n";
    // 123 bytes plus a three-byte character make 126 bytes, under the 127-byte cut, so the
    // description must come back whole.
    const std::string description = std::string(123, 'd') + "\xE2\x82\xAC";
    const std::string setting = std::string(250, 's') + "\xE2\x82\xAC";
    // The long lines sit both in another section and inside [pal] before "name", so the
    // description is read only after them.
    write_file("pals/lines.ini", "[other]\n" + lines + "[pal]\n" + lines + "name = " + description + "\n");
    write_file("config.ini",
               "[palette]\nname = lines.ini\n[other]\n" + lines + "setting = " + setting + "\n");
    // ./config.ini is made the current file before the scan, so the check afterwards shows it was
    // read again in full.
    switch_config_file(CONFIG_FILE);

    EXPECT_EQ(scan().added, (std::vector<Entry>{{"lines.ini", description}}));
    EXPECT_EQ(get_config_string("other", "setting", ""), setting)
        << "./config.ini is current again, read in full";
}

TEST_F(Catalogue, AfterAScanConfigIniIsCurrentWithItsSettingsAndNoPaletteFileChanged)
{
    write_file("config.ini", "[palette]\nname = vice.ini\n");
    // The on-disk file names vice.ini. The "kept" value is set after loading it, so it exists only
    // in memory.
    set_config_file("./config.ini");
    set_config_string("kept", "value", "held in memory");
    // Each shipped file's content and modification time are stored. A rewrite with identical bytes
    // would still change the time.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> before;
    for (const char *name : {"builtin.ini", "greys.ini", "pepto.ini", "vice.ini"}) {
        const std::string path = std::string("pals/") + name;
        copy_data_file(path, path);
        before[name] = {read_file(path), fs::last_write_time(path)};
    }

    EXPECT_EQ(scan().added.size(), 4u);
    EXPECT_STREQ(get_config_string("palette", "name", ""), "vice.ini");
    EXPECT_STREQ(get_config_string("kept", "value", ""), "held in memory");
    // "none" comes back only if no [pal] name is readable. A palette file left as the current
    // configuration would supply one.
    EXPECT_STREQ(get_config_string("pal", "name", "none"), "none") << "a palette file is still current";
    for (const auto &[name, file] : before) {
        EXPECT_EQ(read_file("pals/" + name), file.first) << name;
        EXPECT_EQ(fs::last_write_time("pals/" + name), file.second) << name;
    }
}

// Bytes of malformed UTF-8 on which Allegro's own reader never returned: each reads as a character of
// its own, so the description comes out byte for byte.
TEST_F(Catalogue, MalformedTextInAPaletteFileOrConfigIniIsReadByteByByte)
{
    const std::string malformed = "\xFD\xBF\xBF\xBF\xBF\xBF";
    // The same bytes go into a description here and into a value of ./config.ini below.
    write_palette("x.ini", "Odd " + malformed);
    // The bytes come after "name", in another section at the file's end, so the description "Tail"
    // is read before them.
    write_file("pals/tail.ini", "[pal]\nname = Tail\n[other]\n\xFF\x81\x81\x81\x81\x81\x81\x81\n");
    write_file("config.ini", "[palette]\nname = x.ini\n[other]\nkey = " + malformed + "\n");
    set_config_file("./config.ini");

    const Scan result = scan();
    EXPECT_EQ(result.requesters, nothing_shown);
    EXPECT_EQ(std::set<Entry>(result.added.begin(), result.added.end()),
              (std::set<Entry>{{"x.ini", "Odd " + malformed}, {"tail.ini", "Tail"}}));
    EXPECT_STREQ(get_config_string("palette", "name", ""), "x.ini") << "./config.ini is current again";
}

TEST_F(Catalogue, EachScanAddsTheEntriesOfWhatItFinds)
{
    write_palette("first.ini", "First scan");
    // The first scan adds the one file. Removing it afterwards leaves its entry in the catalogue,
    // but scan() reports only what the next scan appends.
    EXPECT_EQ(scan().added, (std::vector<Entry>{{"first.ini", "First scan"}}));
    fs::remove("pals/first.ini");
    write_palette("second.ini", "Second scan");
    const Scan second = scan();
    EXPECT_EQ(second.requesters, nothing_shown);
    EXPECT_EQ(second.added, (std::vector<Entry>{{"second.ini", "Second scan"}}));
    fs::remove("pals/second.ini");
    // The folder still exists but holds no palette file, and the requester comes back even though
    // an earlier scan found files.
    EXPECT_EQ(scan({by_hot_key}).requesters, (std::vector<WindowText>{error_requester, WindowText{}}))
        << "an empty folder after a full one";
}

}  // namespace
