/*
 * Drives the modal file selector through scripted GUI steps and checks what it lists and which
 * path it answers. Each test calls select, which queues the test's steps before opening
 * FileSelect, so play runs those steps inside the selector's own loop. Nested CguiScriptCall
 * blocks queue further steps that run after a message box, a reloaded list or an edited mask from
 * the earlier steps has appeared. The fixture folder holds an album subfolder, two pcx files
 * spelled in different case and one txt file. The default mask shows only the pcx names, and the
 * default flags are 0x180.
 */
#include "support/browser_fixture.h"

#include <allegro.h>

#include <functional>

#include "gui/files/clipboard.h"
#include "gui/instance.h"
#include "gui/window.h"

namespace {

using Names = std::vector<std::string>;

class FileSelectTest : public BrowserTest {
protected:
    void SetUp() override
    {
        // The base setup runs first; the entries below are made inside its folder.
        BrowserTest::SetUp();
        // album holds in.pcx so a test can open the folder and pick a file inside it.
        make_folder_at(folder / "album");
        write_file(folder / "album/in.pcx", "");
        write_file(folder / "a.pcx", "");
        write_file(folder / "b.txt", "");
        // C.PCX checks that the mask matches regardless of case, while b.txt is the one entry the
        // mask hides.
        write_file(folder / "C.PCX", "");
    }

    // Opens a selector; steps runs inside its loop (adding script steps there). Returns the answer.
    std::string select(const std::function<void()> &steps, const char *path = "", int flags = 0x180,
                       const char *masks = "*.pcx")
    {
        // The placeholder stays if FileSelect never returns, so the comparison fails with a
        // readable message instead of an empty string.
        std::string answer = "(the selector did not return)";
        // The inner call queues the steps before FileSelect is entered, so they are pending when
        // the selector's loop starts.
        CguiScriptCall([&] {
            CguiScriptCall(steps);
            answer = FileSelect(masks, path, flags, "SAVE PCX IMAGE", "SAVE");
        });
        play();
        EXPECT_EQ(CguiWindowCount(), 0) << "the selector closes when it returns";
        return answer;
    }
};

TEST_F(FileSelectTest, ListsTheMaskedFilesInAModalWindow)
{
    select([] {
        EXPECT_TRUE(shows("SAVE PCX IMAGE"));
        // Expected order is the parent entry, then folders, then files with case ignored: a.pcx
        // comes before C.PCX.
        EXPECT_EQ(listed_names(), (Names{"..", "album", "a.pcx", "C.PCX"}));
        // The newest window is the selector, so back() is the one checked for modality.
        EXPECT_TRUE(gui::instance()->windows.back()->modal());
        EXPECT_TRUE(shows("Show:"));
        EXPECT_TRUE(shows("Selected:"));
        EXPECT_TRUE(shows("SAVE"));
        click_on("~Cancel");
    });
}

// The typed name is joined unchanged: no extension from the mask is added and its case is kept.
TEST_F(FileSelectTest, ATypedNameIsJoinedToTheFolderAsItIs)
{
    EXPECT_EQ(select([] {
                  CguiScriptText("pic");
                  click_on("SAVE");
              }),
              folder / "pic");
    EXPECT_EQ(select([] {
                  CguiScriptText("pic.pcx");
                  click_on("SAVE");
              }),
              folder / "pic.pcx");
    EXPECT_EQ(select([] {
                  CguiScriptText("new.PCX");
                  CguiScriptKey(KEY_ENTER, '\r');
              }),
              folder / "new.PCX")
        << "Enter in the name box answers too";
}

TEST_F(FileSelectTest, ANamePickedInTheListIsTheAnswer)
{
    EXPECT_EQ(select([] {
                  // Rows are 0 "..", 1 album, 2 a.pcx, 3 C.PCX, so row 3 picks C.PCX.
                  click_row(3);
                  click_on("SAVE");
              }),
              folder / "C.PCX");
    EXPECT_EQ(select([] { double_click_row(2); }), folder / "a.pcx");
    EXPECT_EQ(select([] {
                  // The first double click opens album; in there row 0 is ".." and row 1 is
                  // in.pcx.
                  double_click_row(1);
                  double_click_row(1);
              }),
              folder / "album/in.pcx")
        << "opened a folder, then picked in it";
}

TEST_F(FileSelectTest, ANameThatIsNoUtf8IsAnsweredByItsBytes)
{
    // A name whose bytes are not valid UTF-8 sorts after C.PCX into row 4 and must come back byte
    // for byte.
    write_file(folder / "caf\xE9.pcx", "");
    EXPECT_EQ(select([] {
                  EXPECT_EQ(listed_names()[4], "caf\xE9.pcx");
                  click_row(4);
                  click_on("SAVE");
              }),
              folder / "caf\xE9.pcx");
}

TEST_F(FileSelectTest, CancelAndEscAnswerNothing)
{
    EXPECT_EQ(select([] { click_on("~Cancel"); }), "");
    EXPECT_EQ(select([] { CguiScriptKey(KEY_ESC, 27); }), "") << "Esc while typing a name";
    EXPECT_EQ(select([] {
                  CguiScriptText("half");
                  // Clicking row 0 moves focus to the list, so the following Esc is handled by the
                  // list, not the name box.
                  click_row(0);
                  CguiScriptKey(KEY_ESC, 27);
              }),
              "")
        << "Esc with the list focused";
}

TEST_F(FileSelectTest, AFolderIsNoAnswerTheSelectorSaysSoAndStays)
{
    EXPECT_EQ(select([] {
                  CguiScriptText("album");
                  click_on("SAVE");
                  // SAVE on a folder name raises a message; this queued step runs once it is
                  // shown.
                  CguiScriptCall([] {
                      EXPECT_TRUE(shows("album is a directory"));
                      click_on("Close");
                  });
                  // After Close the selector is back; End puts the cursor after "album" so ".pcx"
                  // is appended to it.
                  CguiScriptCall([] {
                      EXPECT_TRUE(shows("SAVE PCX IMAGE"));
                      EXPECT_FALSE(shows("album is a directory"));
                      click_on("Selected:");
                      CguiScriptKey(KEY_END, 0);
                      CguiScriptText(".pcx");
                      click_on("SAVE");
                  });
              }),
              folder / "album.pcx");
}

TEST_F(FileSelectTest, ANameTooLongForTheFileSystemIsRefusedNotCut)
{
    std::string deep;
    // Grows in 7-character steps until at least 4100: 586 steps give 4102 characters, above the
    // 4095 path limit. No single component is near 255.
    while (deep.size() < 4100)
        deep += "folder/";
    // The second case is 251+4+25 = 280 characters, so the limit applies to the whole name, not
    // the part before the extension.
    const struct Case {
        std::string typed;
        const char *message;
    } cases[] = {
        {std::string(280, 'n'), "The name is too long: a file name has at most 255 characters"},
        {std::string(251, 'n') + ".pcx" + std::string(25, 'z'),
         "The name is too long: a file name has at most 255 characters"},
        {deep, "The name is too long: a path has at most 4095 characters"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(select([&c] {
                      CguiScriptText(c.typed.c_str());
                      click_on("SAVE");
                      CguiScriptCall([&c] {
                          EXPECT_TRUE(shows(c.message)) << c.typed.size() << " characters";
                          click_on("Close");
                      });
                      CguiScriptCall([] {
                          EXPECT_TRUE(shows("SAVE PCX IMAGE")) << "the selector stays";
                          click_on("~Cancel");
                      });
                  }),
                  "");
    }
    // Exactly 255 characters is accepted and answered unchanged.
    EXPECT_EQ(select([] {
                  CguiScriptText(std::string(255, 'n').c_str());
                  click_on("SAVE");
              }),
              folder / std::string(255, 'n'))
        << "the longest name the file system takes";
}

TEST_F(FileSelectTest, WithNoPathItOpensWhereTheLastAnswerWasGiven)
{
    EXPECT_EQ(select([] {
                  // Double-clicking row 1 opens album; the nested step types into the name box
                  // only after the list has reloaded.
                  double_click_row(1);
                  CguiScriptCall([] {
                      click_on("Selected:");
                      CguiScriptText("x");
                      click_on("SAVE");
                  });
              }),
              folder / "album/x");
    // The answer's folder is stored as Init-path in config.ini; the file's contents are streamed
    // to explain a failure.
    EXPECT_NE(read_file(folder / "config.ini").find("Init-path = " + folder / "album"), std::string::npos)
        << read_file(folder / "config.ini");
    select([this] {
        EXPECT_EQ(shown_path(), folder / "album");
        click_on("~Cancel");
    });
}

TEST_F(FileSelectTest, WhereItOpens)
{
    // Each case sets the config and the path argument, then checks the folder shown and what SAVE
    // answers.
    struct Case {
        const char *why;
        std::string config;
        std::string path;
        std::string opens_in;
        std::string offered;
    } cases[] = {
        {"no Init-path: the current folder", "", "", folder.path(), ""},
        {"Init-path", "[File-selector]\nInit-path = " + folder / "album\n", "", folder / "album", ""},
        {"Init-path gone: the current folder", "[File-selector]\nInit-path = " + folder / "gone\n", "",
         folder.path(), ""},
        {"a folder given", "", folder / "album", folder / "album", ""},
        {"a file given: its folder, its name offered", "", folder / "album/new.pcx", folder / "album",
         "new.pcx"},
    };
    for (const Case &c : cases) {
        // The config is written before each selector opens, since the selector reads Init-path
        // from it when it starts.
        folder.use_config(c.config);
        std::string answer = select(
            [&c] {
                EXPECT_EQ(shown_path(), c.opens_in) << c.why;
                click_on("SAVE");  // without a name offered, nothing is answered
            },
            c.path.c_str());
        // When a file path is given, its name is prefilled, so SAVE answers the folder joined to
        // that name.
        EXPECT_EQ(answer, c.offered.empty() ? "" : c.opens_in + "/" + c.offered) << c.why;
    }
}

TEST_F(FileSelectTest, EditingTheMaskFiltersTheList)
{
    select([] {
        // The mask box holds "*.pcx"; End then ";*.txt" makes "*.pcx;*.txt", so both kinds are
        // listed.
        click_on("Show:");
        CguiScriptKey(KEY_END, 0);
        CguiScriptText(";*.txt");
        CguiScriptCall([] {
            EXPECT_EQ(listed_names(), (Names{"..", "album", "a.pcx", "b.txt", "C.PCX"}));
            // Home and six Del remove "*.pcx;", leaving "*.txt"; the parent entry and album stay
            // listed because folders are not filtered by the mask.
            CguiScriptKey(KEY_HOME, 0);
            CguiScriptKey(KEY_DEL, 0);
            CguiScriptKey(KEY_DEL, 0);
            CguiScriptKey(KEY_DEL, 0);
            CguiScriptKey(KEY_DEL, 0);
            CguiScriptKey(KEY_DEL, 0);
            CguiScriptKey(KEY_DEL, 0);
        });
        CguiScriptCall([] {
            EXPECT_EQ(listed_names(), (Names{"..", "album", "b.txt"}));
            click_on("~Cancel");
        });
    });
}

TEST_F(FileSelectTest, FlagsTrimTheListsContextMenu)
{
    // A non-empty clipboard lets Paste appear wherever the flags allow it.
    gui::files::shared_clipboard() = {folder / "b.txt", false};
    // The table shows 0x80 removing Cut file and Delete, 0x100 removing Copy file, Cut file and
    // Paste, and both together leaving only Properties.
    struct Case {
        int flags;
        Names entries;
    } cases[] = {
        {0, {"Copy file", "Cut file", "Paste", "Delete", "Properties"}},
        {0x80, {"Copy file", "Paste", "Properties"}},
        {0x100, {"Delete", "Properties"}},
        {0x180, {"Properties"}},
    };
    for (const Case &c : cases) {
        select(
            [&c] {
                // Row 2 is a.pcx.
                right_click_row(2);
                CguiScriptCall([&c] {
                    Names shown;
                    for (const char *entry : {"Copy file", "Cut file", "Paste", "Delete", "Properties"})
                        if (shows(entry))
                            shown.push_back(entry);
                    EXPECT_EQ(shown, c.entries) << "flags " << c.flags;
                    // Esc closes the context menu first, so the Cancel click reaches the selector.
                    CguiScriptKey(KEY_ESC, 27);
                    click_on("~Cancel");
                });
            },
            "", c.flags);
    }
}

TEST_F(FileSelectTest, WithFlag0x80TheDeleteKeyDeletesNothing)
{
    select([] {
        click_row(2);
        // The default flags 0x180 include 0x80, so Del on a selected file asks nothing and the
        // file stays.
        CguiScriptKey(KEY_DEL, 127);
        CguiScriptCall([] {
            EXPECT_FALSE(shows("Delete a.pcx?"));
            click_on("~Cancel");
        });
    });
    EXPECT_TRUE(exists_at(folder / "a.pcx"));
}

}  // namespace
