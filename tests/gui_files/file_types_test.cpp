/*
 * Tests the registry that maps a file's last extension to a type, the helper that calls a type's
 * callback with a path, and the labels and texts shown as properties. RegisterFileType adds or
 * replaces an entry and find_file_type looks a name up. clear_file_types empties the registry, and
 * the fixture calls it before and after each test so registrations do not carry over. viewer
 * records each call in the global viewer_calls, then overwrites its path buffer so tests can see
 * whether the caller's string was touched.
 */
#include "gui/files/file_browser.h"
#include "gui/files/file_types.h"
#include "gui/files/properties.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gui::files;

namespace {

struct Calls {
    int count = 0;
    void *data = nullptr;
    std::string path;
};
// Global because callbacks are plain function pointers that cannot capture a test's locals.
Calls viewer_calls;

void viewer(void *data, char *path)
{
    ++viewer_calls.count;
    viewer_calls.data = data;
    viewer_calls.path = path;
    std::memset(path, 'x', std::strlen(path));  // the buffer is the callback's to write into
}

// Does nothing; tests only compare its address.
void handler(void *, char *) {}

// Shuts the registry down from inside the call, as a restart of the toolkit in a callback would.
void clearing_viewer(void *, char *path)
{
    // The registry is cleared before path is read, so the path must stay valid after the entry it
    // came from is gone.
    clear_file_types();
    viewer_calls.path = path;
}

class FileTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_file_types();
        viewer_calls = Calls();
    }
    void TearDown() override { clear_file_types(); }
};

std::string label_of(const std::string &name)
{
    const FileType *type = find_file_type(name);
    // "(none)" keeps a missing type apart from a type with an empty label.
    return type ? type->label : "(none)";
}

}  // namespace

TEST_F(FileTypes, ANameIsOfATypeWhenItsLastExtensionMatchesInAnyCase)
{
    // Registration answers 1 on success; an empty or null extension answers 0.
    ASSERT_EQ(RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", viewer), 1);
    struct Case {
        const char *name;
        bool of_type;
    } cases[] = {
        {"pic.qel", true}, {"PIC.QEL", true},      {"Pic.QeL", true},        {".qel", true},
        {"a.b.qel", true}, {"pic.qel.bak", false}, {"qel", false},           {"picqel", false},
        {"pic.qe", false}, {"pic.", false},        {"dir.qel/inner", false},
    };
    // Only the text after the final dot counts: ".qel" matches, while "qel", "pic.qel.bak" and
    // "dir.qel/inner" do not.
    for (const Case &c : cases)
        EXPECT_EQ(find_file_type(c.name) != nullptr, c.of_type) << c.name;
}

TEST_F(FileTypes, TheRegistrationKeepsWhatItWasGiven)
{
    int data = 0;
    RegisterFileType("qel", handler, &data, "Open", "cbmicon", "C64 picture file", viewer);
    const FileType *type = find_file_type("a.qel");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->handler, handler);
    EXPECT_EQ(type->data, &data);
    EXPECT_EQ(type->action, "Open");
    EXPECT_EQ(type->icon, "cbmicon");
    EXPECT_EQ(type->label, "C64 picture file");
    EXPECT_EQ(type->viewer, viewer);
}

TEST_F(FileTypes, WithoutAHandlerTheActionNameIsNotKept)
{
    // With a null handler the action "Open" is dropped, and the null icon and label are kept as
    // empty strings.
    RegisterFileType("qel", nullptr, nullptr, "Open", nullptr, nullptr, nullptr);
    const FileType *type = find_file_type("a.qel");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->action, "");
    EXPECT_EQ(type->icon, "");
    EXPECT_EQ(type->label, "");
}

TEST_F(FileTypes, AnEmptyOrMissingExtensionIsNotRegistered)
{
    EXPECT_EQ(RegisterFileType("", nullptr, nullptr, "", "", "everything without a dot", viewer), 0);
    EXPECT_EQ(RegisterFileType(nullptr, nullptr, nullptr, "", "", "", viewer), 0);
    EXPECT_EQ(find_file_type("README"), nullptr);
}

TEST_F(FileTypes, OneRegistrationPerExtensionWhateverTheCaseOfItsSpelling)
{
    RegisterFileType("qel", nullptr, nullptr, "", "", "first", viewer);
    RegisterFileType("pcx", nullptr, nullptr, "", "", "pictures", nullptr);
    RegisterFileType("qel", nullptr, nullptr, "", "", "second", viewer);
    // Registering the same extension again overwrites the existing entry; "pcx" in between must
    // stay untouched.
    EXPECT_EQ(label_of("a.qel"), "second") << "the earlier one is replaced in place, not shadowed";
    RegisterFileType("QEL", nullptr, nullptr, "", "", "third", viewer);
    EXPECT_EQ(label_of("a.qel"), "third");
    // A spelling differing only in case replaces the entry too, and the newer spelling is stored.
    EXPECT_EQ(find_file_type("a.qel")->extension, "QEL");
    EXPECT_EQ(label_of("a.pcx"), "pictures");
}

TEST_F(FileTypes, AfterAClearOnlyWhatIsRegisteredAgainCounts)
{
    // Three rounds of register then clear; "tmp" is registered only in round 0, so it must be
    // absent in rounds 1 and 2.
    for (int restart = 0; restart < 3; ++restart) {
        RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", viewer);
        if (restart == 0)
            RegisterFileType("tmp", nullptr, nullptr, "", "", "only before the first restart", viewer);
        EXPECT_EQ(label_of("a.qel"), "C64 picture file");
        EXPECT_EQ(find_file_type("a.tmp") != nullptr, restart == 0);
        clear_file_types();
        EXPECT_EQ(find_file_type("a.qel"), nullptr);
    }
}

TEST_F(FileTypes, CallbacksGetTheDataAndAPathBufferOfTheirOwn)
{
    int data = 0;
    std::string path = "/pictures/a.qel";
    call_with_path(viewer, &data, path);
    EXPECT_EQ(viewer_calls.count, 1);
    EXPECT_EQ(viewer_calls.data, &data);
    EXPECT_EQ(viewer_calls.path, "/pictures/a.qel");
    EXPECT_EQ(path, "/pictures/a.qel") << "what the callback writes stays in its buffer";
    // A null callback is skipped, so the count stays at 1.
    call_with_path(nullptr, &data, path);
    EXPECT_EQ(viewer_calls.count, 1);
}

TEST_F(FileTypes, ACallbackMayClearTheRegistryItWasFoundIn)
{
    RegisterFileType("qel", nullptr, nullptr, "", "", "", clearing_viewer);
    const FileType *type = find_file_type("a.qel");
    ASSERT_NE(type, nullptr);
    call_with_path(type->viewer, type->data, "/a.qel");
    EXPECT_EQ(viewer_calls.path, "/a.qel");
    EXPECT_EQ(find_file_type("a.qel"), nullptr);
}

TEST_F(FileTypes, PropertiesNameTheRegisteredTypeOrTheKindOfEntry)
{
    RegisterFileType("qel", nullptr, nullptr, "", "cbmicon", "C64 picture file", viewer);
    RegisterFileType("nolabel", nullptr, nullptr, "", "", "", viewer);
    // A registered label wins even over an object type. Otherwise a non-empty object type gives
    // "Datafile object (TYPE)" and an empty label falls back to "File". Folder and parent entries
    // are "Folder" whatever their name.
    struct Case {
        EntryKind kind;
        const char *name;
        const char *object_type;
        const char *label;
    } cases[] = {
        {EntryKind::file, "PIC.QEL", "", "C64 picture file"},
        {EntryKind::file, "pic.pcx", "", "File"},
        {EntryKind::file, "a.nolabel", "", "File"},
        {EntryKind::file, "LOGO", "BMP", "Datafile object (BMP)"},
        {EntryKind::file, "pic.qel", "DATA", "C64 picture file"},
        {EntryKind::folder, "album.qel", "", "Folder"},
        {EntryKind::datafile, "icons.dat", "", "Allegro datafile"},
        {EntryKind::parent, "..", "", "Folder"},
    };
    for (const Case &c : cases) {
        Entry entry;
        entry.kind = c.kind;
        entry.name = c.name;
        entry.object_type = c.object_type;
        EXPECT_EQ(type_label(entry), c.label) << c.name;
    }
}

TEST(Properties, SizesAndDatesAsShown)
{
    struct Case {
        std::uintmax_t bytes;
        const char *text;
    } cases[] = {
        {0, "0 bytes"},         {1023, "1023 bytes"},          {1024, "1.0 KB"},
        {1536, "1.5 KB"},       {10 * 1024 * 1024, "10.0 MB"}, {3ull << 30, "3.0 GB"},
        {5ull << 40, "5.0 TB"}, {5ull << 50, "5120.0 TB"},
    };
    // Below 1024 a size is given in bytes; each further factor of 1024 moves up one unit with one
    // decimal. TB is the largest unit, so 5<<50 shows as 5120.0 TB.
    for (const Case &c : cases)
        EXPECT_EQ(size_text(c.bytes), c.text);
    std::time_t when = 1000000000;
    struct tm local;
    localtime_r(&when, &local);
    char expected[32];
    // The expected text is built with the same format in local time, so the test holds in any time
    // zone.
    std::strftime(expected, sizeof expected, "%Y-%m-%d %H:%M", &local);
    EXPECT_EQ(date_text(when), expected);
}
