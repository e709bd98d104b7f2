// The readers of image files: the good files that PIL, ImageMagick and Allegro write show as they
// are, crafted sizes, colour maps and runs are refused, and only regular files and the objects of
// sound datafiles are read.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "readers/image_file.h"
#include "support/datafile_writer.h"
#include "support/scratch_folder.h"
#include "support/watched_fifo.h"

namespace fs = std::filesystem;

namespace {

// Lets unique_ptr free each loaded bitmap with destroy_bitmap, including when an ASSERT returns
// from a test early.
struct BitmapDeleter {
    void operator()(BITMAP *bitmap) const { destroy_bitmap(bitmap); }
};
using BitmapPtr = std::unique_ptr<BITMAP, BitmapDeleter>;

// A null result from load_image_file becomes an empty pointer, which the tests compare with
// nullptr; if no depth is given the bitmap is asked for at 32 bits.
BitmapPtr load(const std::string &path, int depth = 32)
{
    return BitmapPtr(load_image_file(path.c_str(), depth));
}

// seed_files reads one subfolder of this folder for each format, named after the format with
// "_image" added.
const std::string seeds = ZORPA_SEEDS_DIR;
// Each format has a folder of seeds; lbm is left out of the save_bitmap test, which uses only bmp,
// pcx and tga.
const char *const formats[] = {"bmp", "lbm", "pcx", "tga"};

// The three patterns of the seeds (tools/image_seeds/make_image_seeds.py): 23 x 13 pixels, pixel
// (x, y) of colour number (3x + 5y) mod n.
const int pattern_width = 23, pattern_height = 13;

// Channels are compared on the 0 to 255 scale that getr_depth and the others return.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &other) const { return r == other.r && g == other.g && b == other.b; }
};

// A name holding "mono" gives black and white alternating. Otherwise n = (3x + 5y) mod 8, and a
// "grey" name gives 255n/7 on each channel (n = 3 gives 109). Any other name takes red, green and
// blue from bits 0, 1 and 2 of n: x = 2, y = 0 gives n = 6 and {0, 255, 255}.
Rgb pattern_colour(const std::string &name, int x, int y)
{
    if (name.find("mono") != std::string::npos)
        return (3 * x + 5 * y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    const int n = (3 * x + 5 * y) % 8;
    if (name.find("grey") != std::string::npos)
        return {255 * n / 7, 255 * n / 7, 255 * n / 7};
    return {255 * (n & 1), 255 * (n >> 1 & 1), 255 * (n >> 2 & 1)};
}

// Empty when the bitmap shows the pattern of the file of that name; what differs otherwise.
std::string differences(BITMAP *bitmap, const std::string &name)
{
    // Checked first so that a refused file shows up as a message rather than a null dereference.
    if (!bitmap)
        return "not read";
    if (bitmap->w != pattern_width || bitmap->h != pattern_height)
        return "read as " + std::to_string(bitmap->w) + "x" + std::to_string(bitmap->h);
    // The bitmap's own depth is used to split each pixel into channels, so the same check works at
    // any depth that was asked for.
    const int depth = bitmap_color_depth(bitmap);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x) {
            const int pixel = getpixel(bitmap, x, y);
            const Rgb seen{getr_depth(depth, pixel), getg_depth(depth, pixel), getb_depth(depth, pixel)};
            const Rgb expected = pattern_colour(name, x, y);
            // Every mismatch is counted, but only the position of the first is kept for the
            // message.
            if (!(seen == expected) && wrong++ == 0)
                first = " first at " + std::to_string(x) + "," + std::to_string(y);
        }
    return wrong ? std::to_string(wrong) + " pixels wrong," + first : "";
}

// Seeds whose names start with "regression-" are the crafted ones (rfind at 0 is a prefix test).
// Which group comes back depends on the flag, in whatever order the directory is listed.
std::vector<fs::path> seed_files(const std::string &format, bool regressions)
{
    std::vector<fs::path> files;
    for (const auto &item : fs::directory_iterator(seeds + "/" + format + "_image"))
        if ((item.path().filename().string().rfind("regression-", 0) == 0) == regressions)
            files.push_back(item.path());
    return files;
}

TEST(ImageFiles, EveryGoodSeedShowsItsPattern)
{
    for (const char *format : formats) {
        const std::vector<fs::path> files = seed_files(format, false);
        // Requires at least eight good seeds per format, so an empty or missing folder cannot pass
        // by checking nothing.
        EXPECT_GE(files.size(), 8u) << format;
        for (const fs::path &file : files) {
            const std::string name = file.filename().string();
            EXPECT_EQ(differences(load(file.string()).get(), name), "") << name;
        }
    }
}

TEST(ImageFiles, ComeAtTheDepthAsked)
{
    // The pattern's channels are only ever 0 or 255, so it should survive 15 and 16 bits unchanged
    // and compare exactly at every depth.
    for (int depth : {15, 16, 24, 32}) {
        BitmapPtr bitmap = load(seeds + "/pcx_image/pil-rgb.pcx", depth);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap_color_depth(bitmap.get()), depth);
        EXPECT_EQ(differences(bitmap.get(), "pil-rgb.pcx"), "") << depth;
    }
}

TEST(ImageFiles, WhatAllegrosSaveBitmapWritesAtEveryDepthIsShown)
{
    ScratchFolder folder;
    // Allegro palette entries run from 0 to 63. Entry i takes its red, green and blue from bits 0,
    // 1 and 2 of i, which is the same rule pattern_colour uses, so an 8-bit index of n shows
    // colour n.
    PALETTE palette;
    for (int i = 0; i < PAL_SIZE; ++i)
        palette[i] =
            RGB{static_cast<unsigned char>(63 * (i & 1)), static_cast<unsigned char>(63 * (i >> 1 & 1)),
                static_cast<unsigned char>(63 * (i >> 2 & 1)), 0};
    // Selected so that colour conversions involving the 8-bit bitmap use this palette; it is
    // unselected at the end of the test.
    select_palette(palette);
    for (int depth : {8, 15, 16, 24, 32}) {
        BitmapPtr pattern(create_bitmap_ex(depth, pattern_width, pattern_height));
        for (int y = 0; y < pattern_height; ++y)
            for (int x = 0; x < pattern_width; ++x) {
                const Rgb c = pattern_colour("colour", x, y);
                putpixel(pattern.get(), x, y,
                         depth == 8 ? (3 * x + 5 * y) % 8 : makecol_depth(depth, c.r, c.g, c.b));
            }
        for (const char *format : {"bmp", "pcx", "tga"}) {
            const std::string path = folder / ("saved." + std::string(format));
            // save_bitmap returns 0 on success; a failure stops the test before it loads a file
            // that was never written.
            ASSERT_EQ(save_bitmap(path.c_str(), pattern.get(), palette), 0);
            EXPECT_EQ(differences(load(path).get(), "colour"), "") << format << " of " << depth << " bits";
        }
    }
    unselect_palette();
}

TEST(ImageFiles, TheCraftedFilesThatCrashedAllegrosLoadersAreRefused)
{
    // Every regression seed must come back null, whichever format reader handles it.
    for (const char *format : formats)
        for (const fs::path &file : seed_files(format, true))
            EXPECT_EQ(load(file.string()), nullptr) << file.filename();
}

// A Windows bitmap of 8 bits, run-length encoded, of the sizes given, with one colour, black: what
// data does not draw stays black.
std::string rle8_bitmap(long width, long height, const std::string &data)
{
    // The file is a 14-byte file header, a 40-byte info header and one 4-byte palette entry. put
    // writes each value little-endian, low byte first.
    std::string file = "BM";
    auto put = [&file](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> 8 * i & 0xFF);
    };
    // The pixels start after the headers and the palette, at 58 bytes; the size field is 58 plus
    // the length of the data.
    const uint32_t pixels_at = 14 + 40 + 4;
    put(pixels_at + data.size(), 4);
    put(0, 4);
    put(pixels_at, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(8, 2);
    put(1, 4);  // RLE8
    put(static_cast<uint32_t>(data.size()), 4);
    put(0, 4);  // resolution
    put(0, 4);
    put(1, 4);  // colours
    put(0, 4);
    put(0, 4);  // the colour
    return file + data;
}

TEST(ImageFiles, SizesUpToSixteenMegapixelsAndSidesUpTo16384AreRead)
{
    ScratchFolder folder;
    // The RLE8 escape 0,1 ends the bitmap at once, so the file stays tiny whatever size it claims.
    const std::string end_of_bitmap("\0\1", 2);
    struct Size {
        long width, height;
        bool read;
    } sizes[] = {
        {16384, 1024, true}, {1024, 16384, true}, {16385, 1, false}, {1, 16385, false}, {4096, 4097, false}};
    for (const Size &size : sizes) {
        write_file(folder / "large.bmp", rle8_bitmap(size.width, size.height, end_of_bitmap));
        BitmapPtr bitmap = load(folder / "large.bmp");
        EXPECT_EQ(bitmap != nullptr, size.read) << size.width << "x" << size.height;
        if (bitmap) {
            // A bitmap that is read must have the claimed area; its w and h are not checked one by
            // one.
            EXPECT_EQ(bitmap->w * bitmap->h, size.width * size.height);
        }
    }
}

// A good seed changed in one way, and whether it is still read.
struct Crafted {
    // Names the change in the failure message.
    const char *what;
    const char *seed;
    // Edits the seed's bytes in place before they are written and loaded.
    std::function<void(std::string &file)> change;
    bool read;
};

// Writes a 16-bit value little-endian by default: 0x1234 at 4 puts 0x34 at 4 and 0x12 at 5.
// big_endian swaps the two bytes.
void set16(std::string &file, size_t at, unsigned value, bool big_endian = false)
{
    file[at + (big_endian ? 1 : 0)] = static_cast<char>(value & 0xFF);
    file[at + (big_endian ? 0 : 1)] = static_cast<char>(value >> 8);
}

// A Windows bitmap's height of 13 as -13: its rows stored from the top down.
void negative_height(std::string &file)
{
    // Bytes 22 to 25 hold the info header's height; writing FFF3 then FFFF gives 0xFFFFFFF3, which
    // is -13 in two's complement.
    set16(file, 22, 0xFFF3);
    set16(file, 24, 0xFFFF);
}

// Drops bytes from the end; bytes must not exceed the file's size.
void cut(std::string &file, size_t bytes) { file.resize(file.size() - bytes); }

// The offsets are header fields. In PCX, 4 is the first column, 65 the number of planes and 66 the
// bytes per line. In BMP, 10 is the start of the pixels, 18 the width, 28 the bits per pixel and
// 46 the colours used. In TGA, 5 and 7 are the colour map's length and entry size, and 14 is the
// height.
const Crafted crafted[] = {
    {"a line shorter than the width", "pcx_image/pil-rgb.pcx", [](std::string &f) { set16(f, 66, 2); },
     false},
    {"a last column left of the first", "pcx_image/pil-rgb.pcx", [](std::string &f) { set16(f, 4, 100); },
     false},
    {"two planes", "pcx_image/pil-rgb.pcx", [](std::string &f) { f[65] = 2; }, false},
    {"scan lines cut short", "pcx_image/im-default.pcx", [](std::string &f) { cut(f, 100); }, false},
    {"a run past its scan line", "pcx_image/pil-mono.pcx", [](std::string &f) { f[128] = '\xFF'; }, false},
    {"no width", "bmp_image/pil-rgb.bmp", [](std::string &f) { set16(f, 18, 0); }, false},
    {"a negative width", "bmp_image/pil-rgb.bmp", [](std::string &f) { f[21] = '\x80'; }, false},
    {"rows from the top down", "bmp_image/pil-rgb.bmp", [](std::string &f) { negative_height(f); }, true},
    {"7 bits a pixel", "bmp_image/pil-rgb.bmp", [](std::string &f) { f[28] = 7; }, false},
    {"the last row cut short", "bmp_image/pil-rgb.bmp", [](std::string &f) { cut(f, 1); }, false},
    {"pixels past the end of the file", "bmp_image/pil-rgb.bmp", [](std::string &f) { f[10] = '\xF0'; },
     false},
    {"more colours than 8 bits give", "bmp_image/pil-p.bmp", [](std::string &f) { set16(f, 46, 1000); },
     true},
    {"runs without their end", "bmp_image/im-palette-rle8.bmp", [](std::string &f) { cut(f, 4); }, false},
    {"run-length encoding from the top down", "bmp_image/im-palette-rle8.bmp",
     [](std::string &f) { negative_height(f); }, false},
    {"a colour map longer than the file", "tga_image/pil-p.tga", [](std::string &f) { set16(f, 5, 65000); },
     false},
    {"a colour map entry of 8 bits", "tga_image/pil-p.tga", [](std::string &f) { f[7] = 8; }, false},
    {"pixels past the colour map", "tga_image/pil-p.tga", [](std::string &f) { set16(f, 5, 4); }, true},
    {"no height", "tga_image/pil-rgb.tga", [](std::string &f) { set16(f, 14, 0); }, false},
    {"packets cut short", "tga_image/pil-rgb-rle.tga", [](std::string &f) { f.resize(200); }, false},
    {"a packet past its row", "tga_image/pil-grey-rle.tga", [](std::string &f) { f[18] = '\xFF'; }, false},
    {"nine planes", "lbm_image/lbm-colour-3-planes.lbm", [](std::string &f) { f[28] = 9; }, false},
    {"a body cut short", "lbm_image/lbm-colour-5-planes-packed.lbm", [](std::string &f) { cut(f, 10); },
     false},
    {"an unknown compression", "lbm_image/lbm-colour-3-planes.lbm", [](std::string &f) { f[30] = 2; }, false},
    {"no BMHD", "lbm_image/lbm-colour-3-planes.lbm", [](std::string &f) { f[12] = 'X'; }, false},
};

TEST(ImageFiles, CraftedHeadersAndDataAreRefusedOrReadWithinTheImage)
{
    ScratchFolder folder;
    for (const Crafted &c : crafted) {
        // Each case starts from a fresh copy of its seed, so one change never carries into the
        // next case.
        std::string file = read_file(seeds + "/" + c.seed);
        c.change(file);
        // The changed file keeps the seed's file name, extension included.
        const std::string path = folder / fs::path(c.seed).filename().string();
        write_file(path, file);
        BitmapPtr bitmap = load(path);
        EXPECT_EQ(bitmap != nullptr, c.read) << c.what << " in " << c.seed;
        if (bitmap) {
            // A file that is still read must keep the seed's 23 x 13 area.
            EXPECT_EQ(bitmap->w * bitmap->h, pattern_width * pattern_height) << c.what;
        }
    }
}

TEST(ImageFiles, AreReadFromRegularFilesAndFromTheObjectsOfSoundDatafilesOnly)
{
    ScratchFolder folder;
    const std::string picture = read_file(seeds + "/pcx_image/pil-rgb.pcx");
    write_file(folder / "file.pcx", picture);
    // The link points at a regular file, so loading through it must give the full pattern.
    fs::create_symlink(folder / "file.pcx", folder / "link.pcx");
    EXPECT_EQ(differences(load(folder / "link.pcx").get(), "colour"), "") << "a link to a file is followed";
    {
        // opened() reports whether anything opened the FIFO. Both the FIFO and a link to it must
        // be refused without being opened, since opening a FIFO for reading can block.
        WatchedFifo fifo(folder / "fifo.pcx");
        fs::create_symlink(folder / "fifo.pcx", folder / "fifo-link.pcx");
        EXPECT_EQ(load(folder / "fifo.pcx"), nullptr);
        EXPECT_EQ(load(folder / "fifo-link.pcx"), nullptr);
        EXPECT_FALSE(fifo.opened()) << "a FIFO is not opened, nor through a link";
    }
    // A directory with an image extension is refused as well.
    make_folder_at(folder / "folder.pcx");
    EXPECT_EQ(load(folder / "folder.pcx"), nullptr);

    // A "#" in a file's name, beside a datafile named after the part before it.
    DatafileWriter().data("B.PCX", read_file(seeds + "/pcx_image/pil-grey.pcx")).save(folder / "a");
    write_file(folder / "a#b.pcx", picture);
    EXPECT_EQ(differences(load(folder / "a#b.pcx").get(), "colour"), "") << "the file itself";
    // No file has this name, so the load falls back to object B.PCX in datafile "a".
    EXPECT_EQ(differences(load(folder / "a#B.PCX").get(), "grey"), "") << "no file of that name: the object";

    // Allegro takes the datafile from before the last "#": here a#c, which is checked, not a.
    write_file(folder / "a#c", read_file(folder / "a") + "a datafile that goes on past its objects");
    EXPECT_EQ(load(folder / "a#c#B.PCX"), nullptr);

    std::string unsound = read_file(folder / "a");
    // After this edit the datafile claims two objects but holds one, so loading its object must
    // fail.
    unsound[11] = 2;  // the count of objects: one more than there are
    write_file(folder / "a", unsound);
    EXPECT_EQ(load(folder / "a#B.PCX"), nullptr);
}

}  // namespace
