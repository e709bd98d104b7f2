#include "decode/hires_picture.h"

#include "decode/palette.h"
#include "readers/named_file.h"

namespace {

// The screen bytes of one picture as pack_getc returned them (0 to 255, or EOF past the end),
// indexed by column, then row.
using ScreenTable = int[CELL_COLUMNS][CELL_ROWS];

// Each cell's two colours as pixel values, worked out once from its screen byte.
struct CellColours {
    int background;
    int foreground;
};
using ColourTable = CellColours[CELL_COLUMNS][CELL_ROWS];

// The next byte of the file, or EOF past its end. A file that did not open reads as one that has
// ended, and so does one once a read has failed: after reading a folder fails, for instance,
// pack_getc goes on returning zeros rather than EOF.
int read_byte(PACKFILE *file)
{
    if (!file)
        return EOF;
    int byte = pack_getc(file);
    return pack_ferror(file) ? EOF : byte;
}

// Closes the file; true when it opened and no read from it failed (reading a folder fails, while an
// empty file reads fine).
bool close_after_reading(PACKFILE *file)
{
    if (!file)
        return false;
    bool read_well = pack_ferror(file) == 0;
    pack_fclose(file);
    return read_well;
}

bool read_screen_table(const char *path, ScreenTable &screen_bytes)
{
    PACKFILE *file = open_named_file(path);
    if (file)
        pack_fseek(file, SCREEN_OFFSET);
    for (int row = 0; row < CELL_ROWS; ++row)
        for (int column = 0; column < CELL_COLUMNS; ++column)
            screen_bytes[column][row] = read_byte(file);
    return close_after_reading(file);
}

// The low nibble of a screen byte is the colour of the cell's background, the high nibble that
// of its foreground.
void look_up_colours(const ScreenTable &screen_bytes, ColourTable &colours)
{
    for (int row = 0; row < CELL_ROWS; ++row) {
        for (int column = 0; column < CELL_COLUMNS; ++column) {
            int screen_byte = screen_bytes[column][row];
            colours[column][row] = {palette_colors[low_nibble(screen_byte)],
                                    palette_colors[high_nibble(screen_byte)]};
        }
    }
}

void fill_backgrounds(BITMAP *picture, const ColourTable &colours)
{
    for (int row = 0; row < CELL_ROWS; ++row) {
        for (int column = 0; column < CELL_COLUMNS; ++column) {
            int x = column * CELL_SIZE;
            int y = row * CELL_SIZE;
            rectfill(picture, x, y, x + CELL_SIZE - 1, y + CELL_SIZE - 1, colours[column][row].background);
        }
    }
}

// Plots the set bits of one pixel line (bit 7 leftmost) from (x, y) on, stopping at the last one.
void plot_line(BITMAP *picture, int x, int y, int bits, int colour)
{
    for (bits &= 0xFF; bits != 0; bits = (bits << 1) & 0xFF, ++x)
        if (bits & 0x80)
            putpixel(picture, x, y, colour);
}

// Reads the 8000 bitmap bytes from the file's position on and plots each cell's foreground pixels
// over its background. A cell whose two colours are the same is already finished by its background,
// so its bytes are read but not drawn.
void draw_foregrounds(PACKFILE *file, BITMAP *picture, const ColourTable &colours)
{
    for (int row = 0; row < CELL_ROWS; ++row) {
        for (int column = 0; column < CELL_COLUMNS; ++column) {
            const CellColours &cell = colours[column][row];
            bool flat = cell.foreground == cell.background;
            for (int line = 0; line < CELL_SIZE; ++line) {
                int bits = read_byte(file);
                if (!flat)
                    plot_line(picture, column * CELL_SIZE, row * CELL_SIZE + line, bits, cell.foreground);
            }
        }
    }
}

// Bits first_bit to first_bit + 3 of value as a number 0 to 15.
int nibble_from(int value, int first_bit)
{
    int nibble = 0;
    for (int bit = first_bit; bit < first_bit + 4; ++bit)
        if ((value & int_power(2, bit)) > 0)
            nibble += int_power(2, bit - first_bit);
    return nibble;
}

}  // namespace

BITMAP *load_hires_picture(const char *path, bool *opened)
{
    bool read_well = false;
    BITMAP *picture = create_bitmap(PICTURE_WIDTH, PICTURE_HEIGHT);
    load_palette();
    if (picture) {
        ScreenTable screen_bytes;
        bool screen_read = read_screen_table(path, screen_bytes);
        ColourTable colours;
        look_up_colours(screen_bytes, colours);

        PACKFILE *file = open_named_file(path);
        for (int skipped = 0; skipped < LOAD_ADDRESS_SIZE; ++skipped)
            read_byte(file);
        fill_backgrounds(picture, colours);
        draw_foregrounds(file, picture, colours);
        read_well = close_after_reading(file) && screen_read;
    }
    if (opened)
        *opened = read_well;
    return picture;
}

int int_power(int base, int exponent)
{
    // Unsigned arithmetic wraps like the 32-bit signed multiplication it stands for.
    unsigned result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<unsigned>(base);
    return static_cast<int>(result);
}

int high_nibble(int value) { return nibble_from(value, 4); }

int low_nibble(int value) { return nibble_from(value, 0); }
