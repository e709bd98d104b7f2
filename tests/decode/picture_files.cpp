/*
 * Makes test picture files: filled_picture fills 8000 bitmap bytes from offset 2 and 1000 screen
 * bytes from offset 8002, and random_bytes draws uniform bytes from the caller's generator.
 */
#include "picture_files.h"

#include <algorithm>

Bytes filled_picture(int bitmap_byte, int screen_byte)
{
    Bytes file(FULL_PICTURE_SIZE, 0);
    file[0] = 0x00;
    file[1] = 0x20;  // load address $2000
    std::fill_n(file.begin() + 2, 8000, bitmap_byte);
    std::fill_n(file.begin() + 8002, 1000, screen_byte);
    return file;
}

Bytes random_bytes(std::mt19937 &random, int count)
{
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (unsigned char &b : bytes)
        b = static_cast<unsigned char>(byte(random));
    return bytes;
}
