/*
 * Decodes a picture file into a 320x200 bitmap one cell and one pixel at a time. It first seeks to
 * offset 8002 and reads 1000 bytes, one per 8x8 cell in row order. It then reopens the file, skips
 * two bytes, and fills each cell with the colour of its low nibble. Finally it reads 8 bytes per
 * cell, one per pixel row, and plots each set bit in the colour of the high nibble. Bit s goes to
 * x = 8c + 7 − s, so 0x80 lights the cell's leftmost pixel.
 */
#include "literal_decode.h"

#include "decode/hires_picture.h"
#include "decode/palette.h"

BITMAP *literal_load_hires_picture(const char *path)
{
    int table[40][25];
    BITMAP *picture = create_bitmap(320, 200);
    load_palette();

    PACKFILE *file = pack_fopen(path, "r");
    pack_fseek(file, 8002);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 40; ++c)
            table[c][r] = pack_getc(file);
    pack_fclose(file);

    file = pack_fopen(path, "r");
    pack_getc(file);
    pack_getc(file);

    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 40; ++c)
            rectfill(picture, 8 * c, 8 * r, 8 * c + 7, 8 * r + 7, palette_colors[low_nibble(table[c][r])]);

    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 40; ++c) {
            for (int k = 0; k < 8; ++k) {
                int b = pack_getc(file);
                for (int s = 0; s < 8; ++s)
                    if (b & int_power(2, s))
                        putpixel(picture, 8 * c + 7 - s, 8 * r + k, palette_colors[high_nibble(table[c][r])]);
            }
        }
    }
    pack_fclose(file);
    return picture;
}
