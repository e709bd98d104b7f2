// The bytes of a datafile, or of one object of it, read as Allegro's packfile functions read them,
// and what Allegro may allocate while it loads them.
#pragma once

#include <cstdint>

namespace readers {

// Reads forward through bytes in memory: numbers are big-endian (pack_mgetw, pack_mgetl) unless
// named little-endian (pack_igetw, pack_igetl). A read past the end fails and moves nothing.
class DatafileReader {
public:
    DatafileReader(const unsigned char *data, long size) : data_(data), size_(size) {}

    bool byte(long &value) { return take(1, value, false); }
    bool word(long &value) { return take(2, value, false); }  // 0 to 65535
    bool signed_word(long &value)
    {
        if (!word(value))
            return false;
        value = static_cast<int16_t>(value);
        return true;
    }
    bool number(long &value)
    {
        if (!take(4, value, false))
            return false;
        value = static_cast<int32_t>(value);
        return true;
    }
    bool little_word(long &value) { return take(2, value, true); }
    bool little_number(long &value)
    {
        if (!take(4, value, true))
            return false;
        value = static_cast<int32_t>(value);
        return true;
    }
    bool skip(long n)
    {
        if (n < 0 || n > left())
            return false;
        at_ += n;
        return true;
    }
    const unsigned char *here() const { return data_ + at_; }
    long left() const { return size_ - at_; }
    bool at_end() const { return at_ == size_; }

private:
    bool take(int n, long &value, bool little_endian)
    {
        if (left() < n)
            return false;
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= uint32_t(data_[at_ + i]) << (8 * (little_endian ? i : n - 1 - i));
        value = static_cast<long>(v);
        at_ += n;
        return true;
    }

    const unsigned char *data_;
    long size_;
    long at_ = 0;
};

// The memory a datafile may make Allegro allocate, and the check itself while it unpacks: in
// proportion to the size of the file.
class MemoryBudget {
public:
    explicit MemoryBudget(long file_size) : left_(fixed_part + per_file_byte * file_size) {}

    // False once the bytes spent so far exceed the budget.
    bool spend(long bytes)
    {
        if (bytes < 0 || bytes > left_)
            return false;
        left_ -= bytes;
        return true;
    }

private:
    static constexpr long fixed_part = 8L << 20;
    static constexpr long per_file_byte = 128;
    long left_;
};

}  // namespace readers
