#include "readers/config_file.h"

#include "storage/settings_file.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Every section, key and value of the current configuration, as Allegro lists and reads them.
using Entries = std::map<std::string, std::map<std::string, std::string>>;

Entries current_entries()
{
    Entries entries;
    const char **sections = nullptr;
    const int section_count = list_config_sections(&sections);
    std::vector<std::string> names(sections, sections + section_count);
    free_config_entries(&sections);
    names.push_back("");  // the keys above the first heading
    for (const std::string &section : names) {
        const char **keys = nullptr;
        const int key_count = list_config_entries(section.c_str(), &keys);
        for (int i = 0; i < key_count; ++i)
            entries[section][keys[i]] = get_config_string(section.c_str(), keys[i], "(absent)");
        free_config_entries(&keys);
    }
    return entries;
}

const char *const WIDE_CHARACTERS[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};

class ConfigFile : public ::testing::Test {
    RunFolder directory_;
};

// Allegro's parser wrote a character of several bytes past its line buffer when it ended a line of
// about the buffer's size (256, 512, 1024 ... bytes); every such line must be read whole.
TEST_F(ConfigFile, LongLinesAreReadInFull)
{
    std::map<std::string, std::string> expected;
    std::string text = "[long]\n";
    for (int length = 240; length <= 1040; ++length) {
        for (const char *wide : WIDE_CHARACTERS) {
            const std::string key = "k" + std::to_string(length) + "_" + std::to_string(expected.size() % 3);
            const std::string value = std::string(length - key.size() - 3, 'v') + wide;
            text += key + " = " + value + "\n";
            expected[key] = value;
        }
    }
    write_file("long.ini", text);
    switch_config_file("long.ini");
    for (const auto &[key, value] : expected)
        EXPECT_EQ(get_config_string("long", key.c_str(), "(absent)"), value) << key;
    switch_config_file(CONFIG_FILE);
}

// A line of text in pieces that mean something to the parser: headings, keys, separators, comments,
// spaces, line ends, well-formed and malformed UTF-8. No piece is one of the wider Unicode spaces, and no
// line is long enough to reach the end of Allegro's line buffer.
std::string random_configuration(std::mt19937 &random)
{
    const std::vector<std::string> pieces = {"[",
                                             "]",
                                             "=",
                                             " = ",
                                             "#",
                                             " ",
                                             "\t",
                                             "\n",
                                             "\r\n",
                                             "\r",
                                             "key",
                                             "Key",
                                             "name",
                                             "pal",
                                             "2r",
                                             "ff",
                                             "\xC3\xA9",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "\xFD\xBF\xBF\xBF\xBF\xBF",
                                             "\xFF",
                                             "\x80",
                                             "\xC3",
                                             "\xE2\x82",
                                             "\xED\xA0\x80",
                                             "\xC2\xA0",
                                             "a",
                                             "Z",
                                             "0"};
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
    return text;
}

// Read byte by byte, a configuration gives the sections, keys and values that the strict UTF-8
// handlers give it.
TEST_F(ConfigFile, ParsedAsUtf8Text)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = random_configuration(random);
        set_config_data(text.c_str(), static_cast<int>(text.size()));
        const Entries strictly = current_entries();
        switch_config_data(text.c_str(), static_cast<int>(text.size()));
        ASSERT_EQ(current_entries(), strictly) << ::testing::PrintToString(text);
    }
    switch_config_file(CONFIG_FILE);
}

struct HexCase {
    const char *text;
    int value;
};

// As Allegro reads hexadecimal where a long has 32 bits; absent and empty values give the default.
TEST_F(ConfigFile, HexadecimalValuesReadAsIn32Bits)
{
    const HexCase cases[] = {
        {"ff", 255},
        {"0xFF", 255},
        {"-1", -1},
        {"g", 0},
        {"7FFFFFFF", INT_MAX},
        {"7fffffff", INT_MAX},
        {"0x7FFFFFFF", -1},
        {"80000000", -1},
        {"100000000", -1},
        {"1000000FF", -1},
        {"FFFFFFFFFFFFFFFFFF", -1},
        {"-80000000", INT_MIN},
        {"-80000001", INT_MIN},
        {"12\xE2\x82\xAC", 0x12},
        {"", 7},
    };
    std::string text = "[hex]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        text += "v" + std::to_string(i) + " = " + cases[i].text + "\n";
    switch_config_data(text.c_str(), static_cast<int>(text.size()));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(read_config_hex("hex", ("v" + std::to_string(i)).c_str(), 7), cases[i].value)
            << cases[i].text;
    EXPECT_EQ(read_config_hex("hex", "absent", 7), 7);
    switch_config_file(CONFIG_FILE);
}

}  // namespace
