// Packed bytes made token by token, as Allegro's LZSS reads them: a byte of eight flags (lowest
// first: 1 a byte as it is, 0 a copy) before each eight tokens; a copy is of 3 to 18 bytes from a
// place in the window of 4096 bytes, which starts cleared but for its last 18 bytes, where the
// first unpacked byte goes.
#pragma once

#include <string>
#include <vector>

class LzssStream {
public:
    static constexpr int window_end = 4096 - 18;  // the window's first place that is not cleared

    LzssStream &bytes(const std::string &literal)
    {
        for (char c : literal)
            tokens_.push_back(std::string(1, c));
        return *this;
    }
    LzssStream &copy(int from, int length)
    {
        tokens_.push_back(std::string{static_cast<char>(from & 0xFF),
                                      static_cast<char>((from >> 4 & 0xF0) | (length - 3))});
        return *this;
    }
    std::string packed() const
    {
        std::string out;
        for (size_t first = 0; first < tokens_.size(); first += 8) {
            int flags = 0;
            std::string group;
            for (size_t i = first; i < tokens_.size() && i < first + 8; ++i) {
                flags |= tokens_[i].size() == 1 ? 1 << (i - first) : 0;
                group += tokens_[i];
            }
            out += static_cast<char>(flags) + group;
        }
        return out;
    }

private:
    std::vector<std::string> tokens_;
};
