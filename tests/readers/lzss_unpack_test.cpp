// Allegro's LZSS, unpacked over bytes in memory as Allegro's packfiles unpack them.
#include <gtest/gtest.h>

#include <allegro.h>

#include <string>
#include <vector>

#include "lzss_stream.h"
#include "readers/lzss_unpack.h"
#include "support/scratch_folder.h"

using readers::lzss_unpack;

namespace {

struct Unpacked {
    bool known;
    std::string bytes;
    long used;
};

Unpacked unpack(const std::string &packed, long want)
{
    std::vector<unsigned char> out;
    long used = -1;
    const bool known = lzss_unpack(reinterpret_cast<const unsigned char *>(packed.data()),
                                   static_cast<long>(packed.size()), want, out, &used);
    return {known, std::string(out.begin(), out.end()), used};
}

// The packed bytes Allegro's packfiles write for these bytes, after the packfile magic.
std::string packed_by_allegro(const std::string &path, const std::string &bytes)
{
    PACKFILE *file = pack_fopen(path.c_str(), F_WRITE_PACKED);
    pack_fwrite(bytes.data(), static_cast<long>(bytes.size()), file);
    pack_fclose(file);
    return read_file(path).substr(4);
}

// What Allegro's packfiles unpack from these packed bytes.
std::string unpacked_by_allegro(const std::string &path, const std::string &packed)
{
    write_file(path, "slh!" + packed);
    return read_with_allegro(path, F_READ_PACKED);
}

TEST(LzssUnpack, GivesWhatAllegroPackedAndReadsOnlyWhatItNeeds)
{
    ScratchFolder folder;
    for (size_t length : {0, 1, 17, 18, 19, 4095, 4096, 4097, 9000, 70000}) {
        SCOPED_TRACE(length);
        std::string bytes;  // runs, repeats and stretches that do not repeat
        for (size_t i = 0; i < length; ++i)
            bytes += static_cast<char>(i % 300 < 50 ? 'a' : i % 300 < 120 ? i % 7 : i * i / 3);
        const std::string packed = packed_by_allegro(folder / "packed", bytes);
        const Unpacked all = unpack(packed, static_cast<long>(length) + 100);
        EXPECT_TRUE(all.known);
        EXPECT_EQ(all.bytes, bytes);
        EXPECT_EQ(all.used, static_cast<long>(packed.size()));
        // Allegro stops at the byte it was asked for, in the middle of a copy too.
        const Unpacked half = unpack(packed, static_cast<long>(length / 2));
        EXPECT_EQ(half.bytes, bytes.substr(0, length / 2));
        EXPECT_LE(half.used, all.used);
    }
}

TEST(LzssUnpack, CopiesFromTheWindowAsAllegroDoes)
{
    ScratchFolder folder;
    const int end = LzssStream::window_end;
    const struct Case {
        const char *what;
        LzssStream stream;
        size_t cut;  // bytes cut off the end of the packed bytes
        std::string bytes;
    } cases[] = {
        {"from the cleared part", LzssStream().bytes("ab").copy(0, 5), 0, std::string("ab\0\0\0\0\0", 7)},
        {"from the end once written", LzssStream().bytes("abcd").copy(end, 4), 0, "abcdabcd"},
        {"over the bytes it writes", LzssStream().bytes("x").copy(end, 10), 0, "xxxxxxxxxxx"},
        {"from the last place on", LzssStream().bytes("0123456789abcdefgh").copy(4095, 3), 0,
         "0123456789abcdefghhhh"},
        {"a copy cut short", LzssStream().bytes("abc").copy(end, 3), 1, "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string packed = c.stream.packed();
        packed.resize(packed.size() - c.cut);
        const Unpacked got = unpack(packed, 1000);
        EXPECT_TRUE(got.known);
        EXPECT_EQ(got.bytes, c.bytes);
        EXPECT_EQ(got.bytes, unpacked_by_allegro(folder / "hand-made", packed));
    }
}

// Allegro never sets the last 18 bytes of its window before it writes them: a copy from there gives
// whatever the memory held before, the bytes of another file or another time of the same one.
TEST(LzssUnpack, RefusesCopiesFromWhatAllegroNeverSet)
{
    const int end = LzssStream::window_end;
    const struct Case {
        const char *what;
        LzssStream stream;
    } cases[] = {
        {"a copy first", LzssStream().copy(end, 3)},
        {"a copy of the place just ahead", LzssStream().bytes("ab").copy(end + 2, 3)},
        {"a copy of the window's last place", LzssStream().bytes("0123456789abcdefg").copy(4095, 3)},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(unpack(c.stream.packed(), 1000).known) << c.what;
    // Only the bytes asked for count.
    EXPECT_TRUE(unpack(LzssStream().bytes("ab").copy(end + 2, 3).packed(), 2).known);
}

}  // namespace
