// Saving the current picture as a PCX file from the pane's Image menu, through the file selector.
#include "support/shell_fixture.h"

#include "support/private_mounts.h"

#include "shell/preview_pane.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Builds the message a failed save shows: title "Message", the reason after "Did not save: ", and
// an "~Ok" button; tests compare whole WindowText values, so the wording must match exactly.
WindowText did_not_save(const std::string &why) { return {"Message", {"Did not save: " + why, "~Ok"}}; }

// The names in the working directory.
std::set<std::string> files_here()
{
    // Collects bare file names, not paths, so the set compares directly with names a test inserts;
    // the set also makes the order of the directory listing irrelevant.
    std::set<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

// True when the PCX file holds current_picture, read back with Allegro's reader.
bool holds_current_picture(const std::string &path)
{
    // load_pcx gives null for a missing or unreadable file; that null still goes to same_pixels,
    // and only a bitmap that was actually read is destroyed.
    BITMAP *read = load_pcx(path.c_str(), nullptr);
    const bool same = same_pixels(read, current_picture);
    if (read)
        destroy_bitmap(read);
    return same;
}

class PcxExport : public ShellTest {
protected:
    // Every test starts with zorpa.qel previewed in a pane window at (10,10); pane_window records
    // that window's text so a test can check that the pane, and no message, is on top after
    // saving.
    void SetUp() override
    {
        ShellTest::SetUp();
        copy_data_file("zorpa.qel");
        preview_in(open_pane_window(10, 10), "zorpa.qel");
        pane_window = top_window();
    }

    // Chooses "Save as PCX", does in_selector inside the file selector and answers what follows with
    // answers; returns the windows on top after the selector closed, as note_and_answer notes them.
    std::vector<WindowText> save(const Answer &in_selector, std::vector<Answer> answers = {})
    {
        std::vector<WindowText> seen;
        // The menu choice opens the selector; the steps inside CguiScriptCall check its title and
        // answer it, and nothing is answered until play() runs the script.
        choose("Image", "Save as PCX");
        CguiScriptCall([&] {
            EXPECT_EQ(top_window().title, "SAVE PCX IMAGE");
            in_selector();
            note_and_answer(std::move(answers), &seen);
        });
        play();
        return seen;
    }

    // The name is captured by value, so the returned answer stays valid after the caller's string
    // is gone.
    static Answer type_and_save(const std::string &name)
    {
        return [name] {
            CguiScriptText(name.c_str());
            click_on("SAVE");
        };
    }

    WindowText pane_window;
};

// A name gets ".pcx" appended unless its last part already ends in ".pcx" in any letter case. For
// example, "F/pic.bmp" becomes "F/pic.bmp.pcx" and "F/pic." becomes "F/pic..pcx". A folder named
// "folder.pcx" does not count, because only the final name is looked at.
TEST_F(PcxExport, TheNameDecidesOnTheExtension)
{
    const struct Case {
        const char *answer;
        const char *written;
    } cases[] = {
        {"F/pic", "F/pic.pcx"},
        {"F/pic.pcx", "F/pic.pcx"},
        {"F/pic.PCX", "F/pic.PCX"},
        {"F/pic.Pcx", "F/pic.Pcx"},
        {"F/pic.bmp", "F/pic.bmp.pcx"},
        {"F/pic.pcx.bak", "F/pic.pcx.bak.pcx"},
        {"F/pic.", "F/pic..pcx"},
        {"F/folder.pcx/pic", "F/folder.pcx/pic.pcx"},
        {"F/pic.pcx#1", "F/pic.pcx#1.pcx"},
    };
    // The answer is streamed after a failure so the failing case can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(pcx_file_name(c.answer), c.written) << c.answer;
}

TEST_F(PcxExport, WritesTheCurrentPictureUnderTheTypedName)
{
    const struct Case {
        const char *typed;
        const char *written;
    } cases[] = {
        {"pic", "pic.pcx"},
        {"pic.pcx", "pic.pcx"},
        {"shot.PCX", "shot.PCX"},
        {"pic.bmp", "pic.bmp.pcx"},
    };
    // Each case compares against a fresh listing, so exactly one new name is expected; the file is
    // removed afterwards, so "pic.pcx" after "pic" writes a new file instead of replacing one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        std::set<std::string> expected = files_here();
        expected.insert(c.written);
        // Only the pane window on top after the selector closed means no message was shown.
        EXPECT_EQ(save(type_and_save(c.typed)), std::vector<WindowText>{pane_window}) << "no message";
        EXPECT_EQ(files_here(), expected);
        EXPECT_TRUE(holds_current_picture(c.written));
        fs::remove(c.written);
    }
}

TEST_F(PcxExport, CancelAndEscWriteNothingAndShowNothing)
{
    const struct Case {
        const char *how;
        Answer in_selector;
    } cases[] = {
        {"Cancel", [] { click_on("~Cancel"); }},
        {"Esc", [] { CguiScriptKey(KEY_ESC, 27); }},
        {"Esc after typing",
         [] {
             CguiScriptText("pic");
             CguiScriptKey(KEY_ESC, 27);
         }},
    };
    // Taken once, because none of the three cases may write anything, not even "Esc after typing",
    // where a name was already in the field.
    const std::set<std::string> before = files_here();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(save(c.in_selector), std::vector<WindowText>{pane_window});
        EXPECT_EQ(files_here(), before);
    }
}

TEST_F(PcxExport, AnExistingFileIsReplaced)
{
    // The old bytes are not a PCX, so the later check passes only if the file was rewritten.
    write_file("pic.pcx", "an older file");
    EXPECT_EQ(save(type_and_save("pic")), std::vector<WindowText>{pane_window});
    EXPECT_TRUE(holds_current_picture("pic.pcx"));
}

TEST_F(PcxExport, AFileThatCannotBeCreatedIsReported)
{
    // "file.txt" is a regular file, so "file.txt/pic" names a folder that cannot exist and the
    // write must fail with that reason.
    write_file("file.txt", "a file, so no folder");
    const BITMAP *picture = current_picture;
    const std::set<std::string> before = files_here();
    // Runs once clicking Ok and once with the hot key "o"; either way the message must close and
    // leave the pane on top.
    for (const NamedAnswer &c : click_or_hot_key("~Ok", "o")) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(save(type_and_save("file.txt/pic"), {c.answer}),
                  (std::vector<WindowText>{did_not_save("the folder does not exist"), pane_window}));
        EXPECT_EQ(files_here(), before);
        EXPECT_EQ(read_file("file.txt"), "a file, so no folder");
        // The same pointer shows the failed save neither replaced nor freed the picture.
        EXPECT_EQ(current_picture, picture);
    }
}

TEST_F(PcxExport, AFailedWriteLeavesTheOldFileWholeRemovesThePartialOneAndSaysWhy)
{
    // Needs a small file system it can fill; the test is skipped where such mounts are not
    // available.
    SKIP_WITHOUT_PRIVATE_MOUNTS();
    const TestMount disk = TestMount::small_disk("disk");
    // Written before the disk is filled, so the final read shows the old file kept all 40000
    // bytes.
    const std::string older(40000, 'o');
    write_file("disk/pic.pcx", older);
    fill_disk("disk");
    // "disk/pic" replaces an existing file and "disk/new" creates one; both must fail with "the
    // disk is full".
    for (const char *typed : {"disk/pic", "disk/new"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(save(type_and_save(typed), {[] { click_on("~Ok"); }}),
                  (std::vector<WindowText>{did_not_save("the disk is full"), pane_window}));
    }
    EXPECT_EQ(read_file("disk/pic.pcx"), older);
    std::set<std::string> left;
    for (const fs::directory_entry &entry : fs::directory_iterator("disk"))
        left.insert(entry.path().filename().string());
    // Only the filler and the old file remain, so neither attempt left a partial file in the
    // folder.
    EXPECT_EQ(left, (std::set<std::string>{"filler", "pic.pcx"}));
}

TEST_F(PcxExport, ANameTooLongForTheFileSystemIsRefusedNotCut)
{
    // Cut to the 255 characters the file system takes, it would end in ".pcx".
    const std::string typed = std::string(251, 'a') + ".pcx" + std::string(25, 'z');
    const std::set<std::string> before = files_here();
    // The name is 251+4+25 = 280 characters, over the 255 limit before ".pcx" is even added. After
    // SAVE, the selector itself shows the refusal, which is closed with Close. Cancel then leaves
    // without writing anything.
    EXPECT_EQ(save([&typed] {
                  type_and_save(typed)();
                  CguiScriptCall([] {
                      // The refusal stays in the selector's own window, so the name can be
                      // corrected there.
                      EXPECT_EQ(top_window(),
                                (WindowText{"SAVE PCX IMAGE",
                                            {"The name is too long: a file name has at most 255 characters",
                                             "Close"}}));
                      click_on("Close");
                  });
                  click_on("~Cancel");
              }),
              std::vector<WindowText>{pane_window});
    EXPECT_EQ(files_here(), before);
}

}  // namespace
