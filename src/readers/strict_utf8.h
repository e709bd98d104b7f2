// Allegro's text format, UTF-8, read strictly. Allegro's own reader decodes some malformed bytes (a
// byte 0xFD to 0xFF followed by five or more continuation bytes) to characters from 0x40000000 up, on
// which its configuration reader, its string copies and its text output never return; a sequence cut
// short by the terminating NUL makes it step past the NUL. The reader installed here takes the
// well-formed sequences of one to four bytes as UTF-8 does and reads every other byte as a character
// of its own, one byte wide, that is written back as the same byte; no character lies above 0x10FFFF.
#pragma once

// Replaces Allegro's UTF-8 handlers with the strict ones and makes UTF-8 the current text format. Call
// it before install_allegro, which already reads allegro.cfg.
void use_strict_utf8();

// While an object of this class lives, Allegro reads and writes UTF-8 text byte by byte: every byte is
// a character of its own, one byte wide, so a copy keeps the text byte for byte. For Allegro's
// configuration reader only (see config_file.h); the strict handlers come back when it goes.
class BytewiseText {
public:
    BytewiseText();
    ~BytewiseText();
    BytewiseText(const BytewiseText &) = delete;
    BytewiseText &operator=(const BytewiseText &) = delete;
};
