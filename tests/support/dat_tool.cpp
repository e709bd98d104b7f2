/*
 * Builds real datafiles by running Allegro's dat tool on source files generated here.
 * make_with_dat makes a scratch folder and writes one source per object with make_source. It then
 * runs dat there once to add the object, and once more when the source's file name differs from
 * the object's name. Images are saved through Allegro with a fixed palette, while sound, MIDI and
 * BIOS-font bytes are assembled by hand. Any dat failure throws with dat's log.
 */
#include "support/dat_tool.h"

#include "support/scratch_folder.h"

#include <allegro.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

const std::vector<std::string> dat_source_kinds = {"image8",      "image24",   "image32", "mono-font",
                                                   "colour-font", "bios-font", "wav8",    "wav16",
                                                   "midi",        "bytes",     "folder"};

namespace {

// Most significant byte first, as the MIDI header stores numbers: big_endian(96, 2) gives 0x00
// 0x60.
std::string big_endian(unsigned long value, int bytes)
{
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
    return out;
}

// Least significant byte first, as RIFF headers store numbers: little_endian(11025, 4) gives 0x11
// 0x2B 0x00 0x00.
std::string little_endian(unsigned long value, int bytes)
{
    std::string out;
    for (int shift = 0; shift < 8 * bytes; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
    return out;
}

// Destroys image whether or not the save worked, then throws on failure. Every palette component
// stays within 0..63, Allegro's 6-bit range: i/4 and 63-i/4 for i up to 255, and i%64.
void save_image(const std::string &path, BITMAP *image)
{
    PALETTE palette;
    for (int i = 0; i < PAL_SIZE; ++i)
        palette[i] = RGB{static_cast<unsigned char>(i / 4), static_cast<unsigned char>(63 - i / 4),
                         static_cast<unsigned char>(i % 64), 0};
    const int saved = save_bitmap(path.c_str(), image, palette);
    destroy_bitmap(image);
    if (saved != 0)
        throw std::runtime_error("cannot save " + path);
}

// A 16x16 picture with a pattern of colours; its top-left pixel is the mask colour.
BITMAP *pattern(int depth)
{
    // At 8 bits the indices run 1..200 and so avoid index 0; pixel (3,4) gets 8. At other depths
    // red follows x, green follows y, and alpha runs 40..190 across x. Pixel (0,0) is then
    // overwritten with the mask colour.
    BITMAP *image = create_bitmap_ex(depth, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            putpixel(image, x, y,
                     depth == 8 ? 1 + (x + y) % 200 : makeacol_depth(depth, 16 * x, 16 * y, 90, 40 + 10 * x));
    putpixel(image, 0, 0, bitmap_mask_color(image));
    return image;
}

// The 95 characters from space to tilde in a grid, each in a box of 6x7 pixels framed by colour 255;
// a mono font has one ink colour, a colour font several.
BITMAP *font_image(bool colour)
{
    // Each cell is 6x7 plus a one-pixel frame, in 16 columns and 6 rows (95/16 rounded up), so the
    // image is 113x49. Character 17 starts at (8, 9). Its stroke is colour 1 in a mono font, or
    // 1..7 (c%7+1) in a colour font.
    const int w = 6, h = 7, columns = 16;
    BITMAP *image = create_bitmap_ex(8, columns * (w + 1) + 1, 6 * (h + 1) + 1);
    clear_to_color(image, 255);
    for (int c = 0; c < 95; ++c) {
        const int x = 1 + c % columns * (w + 1), y = 1 + c / columns * (h + 1);
        rectfill(image, x, y, x + w - 1, y + h - 1, 0);
        line(image, x + 1, y + 1, x + 1 + c % 4, y + 5, colour ? 1 + c % 7 : 1);
    }
    return image;
}

// Holds 120 frames at 11025 Hz: 120 data bytes for 8-bit mono, 480 for 16-bit stereo. The RIFF
// size is the data size plus 36: "WAVE" (4), the fmt chunk with its header (24) and the data
// header (8).
std::string wav(int bits, int channels)
{
    std::string samples;
    for (int i = 0; i < 120 * channels * bits / 8; ++i)
        samples += static_cast<char>(i * 37);
    return "RIFF" + little_endian(36 + samples.size(), 4) + "WAVEfmt " + little_endian(16, 4) +
           little_endian(1, 2) + little_endian(channels, 2) + little_endian(11025, 4) +
           little_endian(11025 * channels * bits / 8, 4) + little_endian(channels * bits / 8, 2) +
           little_endian(bits, 2) + "data" + little_endian(samples.size(), 4) + samples;
}

std::string midi()
{
    // Format 0, one track, 96 ticks per quarter note. The track's length is given explicitly
    // because it holds zero bytes.
    const std::string track("\x00\x90\x3c\x40\x60\x80\x3c\x40\x00\xff\x2f\x00", 12);
    return "MThd" + big_endian(6, 4) + big_endian(0, 2) + big_endian(1, 2) + big_endian(96, 2) + "MTrk" +
           big_endian(track.size(), 4) + track;
}

// Makes the source file of this kind for the object named so; gives its file name.
std::string make_source(const std::string &folder, const std::string &name, const std::string &kind)
{
    // Image kinds save and return at once, the comma yielding the file name after the save. Other
    // kinds fill bytes and a file name below, and an unknown kind throws.
    const std::string base = folder + "/" + name;
    if (kind == "image8")
        return save_image(base + ".pcx", pattern(8)), name + ".pcx";
    if (kind == "image24")
        return save_image(base + ".bmp", pattern(24)), name + ".bmp";
    if (kind == "image32")
        return save_image(base + ".tga", pattern(32)), name + ".tga";
    if (kind == "mono-font")
        return save_image(base + ".pcx", font_image(false)), name + ".pcx";
    if (kind == "colour-font")
        return save_image(base + ".pcx", font_image(true)), name + ".pcx";
    std::string bytes;
    std::string file = name + ".bin";
    if (kind == "bios-font") {
        // 256 characters of 16 one-byte rows: 4096 bytes.
        for (int i = 0; i < 256 * 16; ++i)
            bytes += static_cast<char>(i * 7);
        file = name + ".fnt";
    } else if (kind == "wav8" || kind == "wav16") {
        bytes = kind == "wav8" ? wav(8, 1) : wav(16, 2);
        file = name + ".wav";
    } else if (kind == "midi") {
        bytes = midi();
        file = name + ".mid";
    } else if (kind == "bytes") {
        bytes = "bytes of a type of the user's own, " + name;
    } else if (kind == "folder") {
        // Returns the bare folder name, which equals the object's name, so make_with_dat runs no
        // rename for it.
        std::filesystem::create_directory(base);
        save_image(base + "/picture.pcx", pattern(8));
        write_file(base + "/notes.bin", "a nested datafile");
        return name;
    } else {
        throw std::runtime_error("no source of kind " + kind);
    }
    write_file(folder + "/" + file, bytes);
    return file;
}

// Single-quotes for the shell, turning each quote inside into '\'' so that it's becomes 'it'\''s'.
std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// dat runs with folder as its working folder. Its output goes to dat.log there, which is read into
// the error when the command's status is nonzero.
void run_dat(const std::string &folder, const std::string &arguments)
{
    const std::string command =
        "cd " + quoted(folder) + " && " + ZORPA_DAT_TOOL + " " + arguments + " >dat.log 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("dat failed: " + arguments + "\n" + read_file(folder + "/dat.log"));
}

}  // namespace

void make_with_dat(const std::string &path, const std::vector<DatObject> &objects, int compression)
{
    ScratchFolder sources;
    // dat runs after a cd into the sources' folder, where a relative path would point elsewhere.
    const std::string datafile = std::filesystem::absolute(path).string();  // dat runs in the sources' folder
    const std::string common = "-n0 -c" + std::to_string(compression) + " " + quoted(datafile);
    // Removed first, so the objects go into a new datafile instead of one left from before.
    std::remove(datafile.c_str());
    for (const DatObject &object : objects) {
        const std::string file = make_source(sources.path(), object.name, object.source);
        // "FILE" is passed as -r instead of a -t type, so the folder is grabbed as a nested
        // datafile.
        const std::string type = object.type == "FILE" ? "-r" : "-t " + object.type;
        run_dat(sources.path(), "-a -k " + common + " " + type + " " + object.options + " " + quoted(file));
        // When the source's file name differs from the object's name, a second dat run sets the
        // NAME property to the wanted name.
        if (file != object.name)
            run_dat(sources.path(), common + " " + quoted(file) + " NAME=" + quoted(object.name));
    }
}
