/*
 * Checks the helpers that turn file names into label markup. as_label doubles '_', '~' and '#' and
 * breaks long names into lines, and as_request also doubles '|'. shown parses the markup back, to
 * prove that the name displays unchanged.
 */
#include "gui/files/label_text.h"

#include "gui/markup.h"

#include <gtest/gtest.h>

using namespace gui::files;

namespace {

// What a label made from text shows: its lines joined by '\n'.
std::string shown(const std::string &text)
{
    gui::Label label = gui::parse_label(text.c_str());
    std::string out;
    // Each line's runs are concatenated and the lines are joined with '\n', so escapes and breaks
    // come back as plain text.
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
        if (i)
            out += '\n';
        for (const gui::Run &run : label.lines[i])
            out += run.text;
    }
    return out;
}

}  // namespace

TEST(LabelText, MarkupCharactersShowAsThemselves)
{
    struct Case {
        std::string text;
        std::string label;
        std::string request;
    } cases[] = {
        {"plain.qel", "plain.qel", "plain.qel"},
        {"a_b~c#d|e", "a__b~~c##d|e", "a__b~~c##d||e"},
        {"##__", "####____", "####____"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(as_label(c.text), c.label);
        EXPECT_EQ(as_request(c.text), c.request);
        EXPECT_EQ(shown(as_label(c.text)), c.text) << "shown as it is";
    }
}

TEST(LabelText, LongTextsAreBrokenIntoLinesBetweenCharacters)
{
    // A name of 2 * label_line_chars + 5 characters becomes two full lines and one line of 5.
    std::string long_name(label_line_chars * 2 + 5, 'n');
    EXPECT_EQ(shown(as_label(long_name)), std::string(label_line_chars, 'n') + "\n" +
                                              std::string(label_line_chars, 'n') + "\n" +
                                              std::string(5, 'n'));

    std::string umlauts;
    // Each "\xC3\xBC" is one two-byte UTF-8 character, so label_line_chars + 1 of them make two
    // lines. The first '_', which can only be the break, sits at byte label_line_chars * 2.
    for (std::size_t i = 0; i < label_line_chars + 1; ++i)
        umlauts += "\xC3\xBC";
    EXPECT_EQ(gui::parse_label(as_label(umlauts).c_str()).lines.size(), 2u) << "counted by characters";
    EXPECT_EQ(as_label(umlauts).find('_'), label_line_chars * 2) << "never inside a character";
    EXPECT_EQ(as_label(std::string(label_line_chars, 'n')).find('_'), std::string::npos);
}
