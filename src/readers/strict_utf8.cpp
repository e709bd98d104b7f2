#include "readers/strict_utf8.h"

#include <allegro.h>

namespace {

constexpr int LAST_CHARACTER = 0x10FFFF;
constexpr int LONGEST_SEQUENCE = 4;
// Written for a character that has no UTF-8 form, as Allegro's own conversions do.
constexpr int REPLACEMENT_CHARACTER = '^';

// A malformed byte (always 0x80 or above) reads as the character ESCAPE_BASE + its value, one of the
// lone surrogates U+DC80 to U+DCFF that no well-formed text holds, and is written back as that same
// byte. So a copy keeps the text byte for byte, and no character takes more bytes to write than it
// was read from: Allegro's configuration reader rewrites each line in place on that assumption.
constexpr int ESCAPE_BASE = 0xDC00;
constexpr int FIRST_ESCAPE = ESCAPE_BASE + 0x80;
constexpr int LAST_ESCAPE = ESCAPE_BASE + 0xFF;
constexpr int FIRST_SURROGATE = 0xD800;
constexpr int LAST_SURROGATE = 0xDFFF;

// The smallest character that needs a sequence of each length; anything below it is an overlong form.
constexpr int SMALLEST_OF_LENGTH[LONGEST_SEQUENCE + 1] = {0, 0, 0x80, 0x800, 0x10000};
// The marking bits of the lead byte of a sequence of each length (above one).
constexpr int LEAD_MARK[LONGEST_SEQUENCE + 1] = {0, 0, 0xC0, 0xE0, 0xF0};

struct Decoded {
    int character;
    int width;
};

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool is_surrogate(int character) { return character >= FIRST_SURROGATE && character <= LAST_SURROGATE; }

bool is_escape(int character) { return character >= FIRST_ESCAPE && character <= LAST_ESCAPE; }

// The length of the sequence that a lead byte opens; 0 for a byte that opens none.
int sequence_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    return 0;
}

// The character at text. A malformed sequence reads as the escape of its first byte alone. Stops at
// the first byte that is no continuation, so it never reads past the terminating NUL.
Decoded decode(const char *text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    const int length = sequence_length(bytes[0]);
    if (length == 1)
        return {bytes[0], 1};
    const Decoded malformed{ESCAPE_BASE + bytes[0], 1};
    if (length == 0)
        return malformed;
    int character = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (!is_continuation(bytes[i]))
            return malformed;
        character = (character << 6) | (bytes[i] & 0x3F);
    }
    if (character < SMALLEST_OF_LENGTH[length] || character > LAST_CHARACTER || is_surrogate(character))
        return malformed;
    return {character, length};
}

// Every character that set_character writes as itself: those of Unicode but the surrogates, and the
// escapes of malformed bytes.
int is_ok(int character)
{
    return character >= 0 && character <= LAST_CHARACTER &&
           (!is_surrogate(character) || is_escape(character));
}

int encoded_width(int character)
{
    if (!is_ok(character) || is_escape(character))
        return 1;
    int length = 1;
    while (length < LONGEST_SEQUENCE && character >= SMALLEST_OF_LENGTH[length + 1])
        ++length;
    return length;
}

int get_character(const char *text) { return decode(text).character; }

int get_character_and_advance(char **text)
{
    const Decoded decoded = decode(*text);
    *text += decoded.width;
    return decoded.character;
}

int set_character(char *text, int character)
{
    if (!is_ok(character))
        character = REPLACEMENT_CHARACTER;
    if (is_escape(character)) {
        text[0] = static_cast<char>(character - ESCAPE_BASE);
        return 1;
    }
    const int length = encoded_width(character);
    if (length == 1) {
        text[0] = static_cast<char>(character);
        return 1;
    }
    for (int i = length - 1; i > 0; --i) {
        text[i] = static_cast<char>(0x80 | (character & 0x3F));
        character >>= 6;
    }
    text[0] = static_cast<char>(LEAD_MARK[length] | character);
    return length;
}

int width(const char *text) { return decode(text).width; }

// The byte-wise format: every byte is a character of its own.
int get_byte(const char *text) { return static_cast<unsigned char>(*text); }

int get_byte_and_advance(char **text) { return static_cast<unsigned char>(*(*text)++); }

int set_byte(char *text, int character)
{
    text[0] = static_cast<char>(character >= 0 && character <= 0xFF ? character : REPLACEMENT_CHARACTER);
    return 1;
}

int one_byte(const char *) { return 1; }

int one_byte_wide(int) { return 1; }

int is_byte(int character) { return character >= 0 && character <= 0xFF; }

void register_strict_utf8()
{
    register_uformat(U_UTF8, get_character, get_character_and_advance, set_character, width, encoded_width,
                     is_ok, LONGEST_SEQUENCE);
}

}  // namespace

// Registering handlers does not change those in use: set_uformat takes them up.
void use_strict_utf8()
{
    register_strict_utf8();
    set_uformat(U_UTF8);
}

BytewiseText::BytewiseText()
{
    register_uformat(U_UTF8, get_byte, get_byte_and_advance, set_byte, one_byte, one_byte_wide, is_byte, 1);
    set_uformat(U_UTF8);
}

BytewiseText::~BytewiseText() { use_strict_utf8(); }
