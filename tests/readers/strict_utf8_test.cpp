#include "readers/strict_utf8.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Allegro's own UTF-8 handlers, taken when the program is loaded, before the test's start-up replaces
// them with the strict ones.
const auto allegro_getx = ugetx;
const auto allegro_width = uwidth;
const auto allegro_setc = usetc;

constexpr int LAST_CHARACTER = 0x10FFFF;

struct Character {
    int value;
    int width;
};

bool operator==(const Character &a, const Character &b) { return a.value == b.value && a.width == b.width; }

void PrintTo(const Character &c, std::ostream *out) { *out << std::hex << "0x" << c.value << "/" << c.width; }

// The character that a malformed byte reads as.
Character escaped(int byte) { return {0xDC00 + byte, 1}; }

// The characters of text up to its terminating NUL, as the current handlers read them one by one,
// checking that each is written back as the very bytes it was read from.
std::vector<Character> read_characters(const std::string &text)
{
    std::vector<Character> characters;
    char *next = const_cast<char *>(text.c_str());
    while (*next) {
        const int width = uwidth(next);
        const char *before = next;
        const int value = ugetx(&next);
        const std::string read(before, static_cast<size_t>(next - before));
        char written[8] = {};
        EXPECT_EQ(ugetc(before), value) << "ugetc and ugetx differ at byte " << before - text.c_str();
        EXPECT_EQ(next - before, width) << "uwidth is not what ugetx consumed at " << before - text.c_str();
        EXPECT_EQ(ucwidth(value), width) << "at byte " << before - text.c_str();
        EXPECT_EQ(std::string(written, usetc(written, value)), read) << "at byte " << before - text.c_str();
        characters.push_back({value, width});
    }
    return characters;
}

// The same with Allegro's own handlers.
std::vector<Character> read_characters_as_allegro_did(const std::string &text)
{
    std::vector<Character> characters;
    char *next = const_cast<char *>(text.c_str());
    while (*next) {
        const int width = allegro_width(next);
        characters.push_back({allegro_getx(&next), width});
    }
    return characters;
}

std::string encoded_as_allegro_did(int character)
{
    char bytes[8] = {};
    return std::string(bytes, allegro_setc(bytes, character));
}

TEST(StrictUtf8, ReplacesAllegrosHandlers)
{
    EXPECT_NE(ugetx, allegro_getx);
    EXPECT_EQ(get_uformat(), U_UTF8);
    EXPECT_EQ(uwidth_max(U_UTF8), 4);
}

TEST(StrictUtf8, ReadsWellFormedTextAsAllegroDid)
{
    const std::string texts[] = {
        "plain [pal]\nname = x\n",
        "\x7F",
        "\xC2\x80 \xDF\xBF",                  // the smallest and largest two-byte forms
        "\xE0\xA0\x80 \xED\x9F\xBF",          // three bytes, up to the surrogates
        "\xEE\x80\x80 \xEF\xBF\xBF",          // and after them
        "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",  // four bytes, up to 0x10FFFF
        "Pal\xC3\xA9tte \xE2\x82\xAC \xF0\x9D\x84\x9E",
    };
    for (const std::string &text : texts)
        EXPECT_EQ(read_characters(text), read_characters_as_allegro_did(text)) << text;
}

TEST(StrictUtf8, ReadsRandomWellFormedTextAsAllegroDid)
{
    std::mt19937 random(20240611);
    // Each form equally often: the widest range alone would give almost only four bytes.
    const int ranges[][2] = {
        {1, 0x7F}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, LAST_CHARACTER}};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int n = 0; n < 16; ++n) {
            const auto &range = ranges[random() % std::size(ranges)];
            text += encoded_as_allegro_did(std::uniform_int_distribution<int>(range[0], range[1])(random));
        }
        ASSERT_EQ(read_characters(text), read_characters_as_allegro_did(text)) << text;
    }
}

TEST(StrictUtf8, ReadsEachMalformedByteAsACharacterOfItsOwn)
{
    struct Case {
        const char *what;
        std::string text;
        std::vector<Character> characters;
    };
    const Character bf = escaped(0xBF), x80 = escaped(0x80);
    const Case cases[] = {
        {"lone continuation byte", "a\x80z", {{'a', 1}, x80, {'z', 1}}},
        {"six-byte form that Allegro read as 0x7FFFFFFF",
         "\xFD\xBF\xBF\xBF\xBF\xBF",
         {escaped(0xFD), bf, bf, bf, bf, bf}},
        {"lead bytes 0xF8 to 0xFF",
         "\xF8\xFB\xFC\xFE\xFF",
         {escaped(0xF8), escaped(0xFB), escaped(0xFC), escaped(0xFE), escaped(0xFF)}},
        {"cut short by the end", "x\xE2\x82", {{'x', 1}, escaped(0xE2), escaped(0x82)}},
        {"wrong continuation byte",
         "\xC3(\xF0\x9D\x84z",
         {escaped(0xC3), {'(', 1}, escaped(0xF0), escaped(0x9D), escaped(0x84), {'z', 1}}},
        {"overlong forms", "\xC0\xAF\xE0\x80\x80", {escaped(0xC0), escaped(0xAF), escaped(0xE0), x80, x80}},
        {"surrogate", "\xED\xB3\xBF", {escaped(0xED), escaped(0xB3), bf}},
        {"above 0x10FFFF",
         "\xF4\x90\x80\x80\xF5\x80",
         {escaped(0xF4), escaped(0x90), x80, x80, escaped(0xF5), x80}},
        {"Latin-1 text", "K\xFCn", {{'K', 1}, escaped(0xFC), {'n', 1}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read_characters(c.text), c.characters) << c.what;
}

// Any bytes at all: each character is written back as the bytes it was read from, so a copy is the
// text itself, and none lies outside Unicode.
TEST(StrictUtf8, CopiesRandomBytesByteForByte)
{
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text(1 + random() % 40, ' ');
        for (char &byte : text)
            byte = static_cast<char>(1 + random() % 255);
        for (const Character &c : read_characters(text))
            ASSERT_TRUE(uisok(c.value)) << std::hex << c.value;
        char copy[64];
        ustrzcpy(copy, sizeof copy, text.c_str());
        ASSERT_EQ(std::string(copy), text);
    }
}

TEST(StrictUtf8, WritesEachCharacterInTheWidthItClaims)
{
    struct Case {
        int character;
        std::string bytes;
        bool ok;
    };
    const Case cases[] = {
        {0, std::string(1, '\0'), true},
        {'A', "A", true},
        {0xFD, "\xC3\xBD", true},
        {0x7FF, "\xDF\xBF", true},
        {0x800, "\xE0\xA0\x80", true},
        {0xFFFF, "\xEF\xBF\xBF", true},
        {0x10000, "\xF0\x90\x80\x80", true},
        {LAST_CHARACTER, "\xF4\x8F\xBF\xBF", true},
        {0xDC80, "\x80", true},  // malformed bytes, back as they were read
        {0xDCFF, "\xFF", true},
        // Characters without a UTF-8 form are written as Allegro's conversions write what they cannot
        // convert.
        {0xD800, "^", false},
        {0xDC7F, "^", false},
        {LAST_CHARACTER + 1, "^", false},
        {0x7FFFFFFF, "^", false},
        {-1, "^", false},
    };
    for (const Case &c : cases) {
        char bytes[8] = {};
        const int written = usetc(bytes, c.character);
        EXPECT_EQ(std::string(bytes, written), c.bytes) << c.character;
        EXPECT_EQ(ucwidth(c.character), written) << c.character;
        EXPECT_EQ(uisok(c.character) != 0, c.ok) << c.character;
        if (c.ok) {
            EXPECT_EQ(ugetc(bytes), c.character) << "read back";
        }
    }
}

// Malformed text on which these calls never returned, and a line of it longer than the buffer in
// which Allegro's configuration reader rewrites each line.
TEST(StrictUtf8, AllegroReadsMalformedTextAsItIs)
{
    const std::string malformed = "Odd \xFD\xBF\xBF\xBF\xBF\xBF\xFF\x81\x81\x81\x81\x81\x81\x81 end";

    char copy[64];
    ustrzcpy(copy, sizeof copy, malformed.c_str());
    EXPECT_EQ(std::string(copy), malformed);
    EXPECT_EQ(ustrlen(malformed.c_str()), static_cast<int>(malformed.size()));
    EXPECT_EQ(text_length(font, malformed.c_str()),
              text_length(font, std::string(malformed.size(), 'x').c_str()));

    const std::string long_line = std::string(300, '\xEA') + malformed;
    const std::string config = "[odd]\nvalue = " + malformed + "\nlong = " + long_line + "\n";
    push_config_state();
    set_config_data(config.c_str(), static_cast<int>(config.size()));
    EXPECT_EQ(std::string(get_config_string("odd", "value", "")), malformed);
    EXPECT_EQ(std::string(get_config_string("odd", "long", "")), long_line);
    pop_config_state();
}

}  // namespace
