// Writes a few C64 hires pictures in the Art Studio layout, for trying the viewer out:
//   make_sample_pictures OUTPUT_DIRECTORY
// Each picture is drawn with Allegro on an 8-bit bitmap whose pixel values are C64 colour numbers,
// then every 8x8 cell is given its two most common colours. The files are 9009 bytes: the load
// address $2000, 8000 bitmap bytes, 1000 screen bytes, a border colour and padding.
#include "decode/hires_picture.h"
#include "readers/config_file.h"

#include <allegro.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

enum C64Colour {
    BLACK,
    WHITE,
    RED,
    CYAN,
    PURPLE,
    GREEN,
    BLUE,
    YELLOW,
    ORANGE,
    BROWN,
    LIGHT_RED,
    DARK_GREY,
    GREY,
    LIGHT_GREEN,
    LIGHT_BLUE,
    LIGHT_GREY
};

// The colours from darkest to lightest.
const int BY_BRIGHTNESS[16] = {BLACK,      BLUE,  BROWN,     DARK_GREY,  RED,  ORANGE, PURPLE,      GREY,
                               LIGHT_BLUE, GREEN, LIGHT_RED, LIGHT_GREY, CYAN, YELLOW, LIGHT_GREEN, WHITE};

constexpr int FILE_SIZE = 9009;

// Text in Allegro's 8x8 font, scale times its size, centred on x; colour 0 cannot be used.
void draw_text(BITMAP *canvas, const char *text, int x, int y, int scale, int colour)
{
    int width = text_length(font, text);
    int height = text_height(font);
    BITMAP *small = create_bitmap_ex(8, width, height);
    clear_to_color(small, 0);
    textout_ex(small, font, text, 0, 0, colour, -1);
    masked_stretch_blit(small, canvas, 0, 0, width, height, x - width * scale / 2, y, width * scale,
                        height * scale);
    destroy_bitmap(small);
}

// The threshold, 0 to 63, of an 8x8 ordered dither at (x, y).
int dither_threshold(int x, int y)
{
    int threshold = 0;
    for (int bit = 0; bit < 3; ++bit) {
        int xb = (x >> bit) & 1;
        int yb = (y >> bit) & 1;
        threshold |= ((xb ^ yb) << (5 - 2 * bit)) | (yb << (4 - 2 * bit));
    }
    return threshold;
}

void draw_colour_bars(BITMAP *canvas)
{
    clear_to_color(canvas, BLACK);
    draw_text(canvas, "THE 16 COLOURS", 160, 8, 2, WHITE);
    for (int colour = 0; colour < 16; ++colour) {
        int x = 32 + colour * 16;
        rectfill(canvas, x, 40, x + 15, 175, colour == BLACK ? DARK_GREY : colour);
        char number[4];
        std::snprintf(number, sizeof number, "%X", colour);
        draw_text(canvas, number, x + 8, 184, 1, colour == WHITE ? GREY : WHITE);
    }
}

void draw_gradient(BITMAP *canvas)
{
    clear_to_color(canvas, BLUE);
    draw_text(canvas, "DARK TO LIGHT", 160, 4, 2, LIGHT_BLUE);
    // Each band blends one colour into the next brighter one, from left to right.
    for (int band = 0; band < 15; ++band) {
        int top = 24 + band * 8;
        for (int y = top; y < top + 8; ++y)
            for (int x = 0; x < PICTURE_WIDTH; ++x)
                putpixel(canvas, x, y,
                         BY_BRIGHTNESS[band + (x * 64 / PICTURE_WIDTH > dither_threshold(x, y) ? 1 : 0)]);
    }
    draw_text(canvas, "ORDERED DITHER, TWO COLOURS A CELL", 160, 160, 1, WHITE);
    draw_text(canvas, "ZORPA", 160, 176, 2, YELLOW);
}

void draw_checkerboard(BITMAP *canvas)
{
    for (int row = 0; row < CELL_ROWS; ++row)
        for (int column = 0; column < CELL_COLUMNS; ++column) {
            bool light = ((row / 2) + (column / 2)) % 2 == 0;
            int colour = column < 20 ? (light ? LIGHT_GREY : DARK_GREY) : (light ? CYAN : BLUE);
            rectfill(canvas, column * 8, row * 8, column * 8 + 7, row * 8 + 7, colour);
        }
    circlefill(canvas, 160, 100, 60, RED);
    circle(canvas, 160, 100, 70, YELLOW);
    draw_text(canvas, "HIRES", 160, 92, 2, WHITE);
}

void draw_title(BITMAP *canvas)
{
    clear_to_color(canvas, BLUE);
    for (int x = 0; x < PICTURE_WIDTH; x += 2)
        line(canvas, x, 0, PICTURE_WIDTH - 1 - x, PICTURE_HEIGHT - 1, x % 16 ? BLUE : LIGHT_BLUE);
    rectfill(canvas, 24, 48, 295, 151, BLACK);
    rect(canvas, 28, 52, 291, 147, LIGHT_BLUE);
    draw_text(canvas, "ZORPA", 160, 64, 5, YELLOW);
    draw_text(canvas, "A C64 HIRES PICTURE VIEWER", 160, 116, 1, WHITE);
    draw_text(canvas, "ART STUDIO LAYOUT, .QEL", 160, 128, 1, LIGHT_GREEN);
}

// The two colours of a cell: the most common one as background, the next as foreground (the same
// one again when the cell has a single colour).
std::array<int, 2> cell_colours(BITMAP *canvas, int left, int top)
{
    int counts[16] = {};
    for (int y = top; y < top + CELL_SIZE; ++y)
        for (int x = left; x < left + CELL_SIZE; ++x)
            ++counts[getpixel(canvas, x, y) & 0x0F];
    int background = 0;
    for (int colour = 1; colour < 16; ++colour)
        if (counts[colour] > counts[background])
            background = colour;
    int foreground = background;
    for (int colour = 0; colour < 16; ++colour)
        if (colour != background && counts[colour] > 0 &&
            (foreground == background || counts[colour] > counts[foreground]))
            foreground = colour;
    return {background, foreground};
}

std::vector<unsigned char> encode(BITMAP *canvas, int border)
{
    std::vector<unsigned char> file(FILE_SIZE, 0);
    file[0] = 0x00;
    file[1] = 0x20;
    for (int row = 0; row < CELL_ROWS; ++row) {
        for (int column = 0; column < CELL_COLUMNS; ++column) {
            int left = column * CELL_SIZE;
            int top = row * CELL_SIZE;
            std::array<int, 2> colours = cell_colours(canvas, left, top);
            int cell = row * CELL_COLUMNS + column;
            file[SCREEN_OFFSET + cell] = static_cast<unsigned char>(colours[1] << 4 | colours[0]);
            for (int line = 0; line < CELL_SIZE; ++line) {
                int bits = 0;
                for (int x = left; x < left + CELL_SIZE; ++x)
                    bits = bits << 1 | ((getpixel(canvas, x, top + line) & 0x0F) != colours[0]);
                file[BITMAP_OFFSET + cell * CELL_SIZE + line] = static_cast<unsigned char>(bits);
            }
        }
    }
    file[SCREEN_OFFSET + SCREEN_SIZE] = static_cast<unsigned char>(border);
    return file;
}

struct Picture {
    const char *file_name;
    void (*draw)(BITMAP *canvas);
    int border;
};

const Picture PICTURES[] = {
    {"zorpa.qel", draw_title, LIGHT_BLUE},
    {"colour_bars.qel", draw_colour_bars, BLACK},
    {"gradient.qel", draw_gradient, BLUE},
    {"checkerboard.qel", draw_checkerboard, GREY},
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    if (start_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "Allegro could not be initialised\n");
        return 1;
    }
    BITMAP *canvas = create_bitmap_ex(8, PICTURE_WIDTH, PICTURE_HEIGHT);
    for (const Picture &picture : PICTURES) {
        clear_to_color(canvas, BLACK);
        picture.draw(canvas);
        std::vector<unsigned char> bytes = encode(canvas, picture.border);
        std::string path = std::string(argv[1]) + "/" + picture.file_name;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    destroy_bitmap(canvas);
    return 0;
}
