// Runs one operation once, for counting its instructions with callgrind (see count_instructions.py):
//   decode_once fast|literal|memset [picture index]
#include "bench_pictures.h"
#include "decode/hires_picture.h"
#include "literal_decode.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    const std::string operation = argc > 1 ? argv[1] : "";
    start_bench_allegro();
    BenchPictures pictures;
    // With no index the noise picture, index 0, is used. strtoul returns 0 for text that is not a
    // number, so such text also picks it.
    size_t index = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0;
    // Only 0 and 1 are valid. Anything larger prints an error and returns status 1.
    if (index >= pictures.names().size()) {
        std::fprintf(stderr, "no picture %zu\n", index);
        return 1;
    }
    // The pointer stays valid while pictures lives, which is until main returns.
    const char *picture = pictures.names()[index].c_str();
    BITMAP *bitmap = nullptr;
    if (operation == "fast") {
        bitmap = load_hires_picture(picture);
    } else if (operation == "literal") {
        bitmap = literal_load_hires_picture(picture);
    } else if (operation == "memset") {
        bitmap = create_bitmap(PICTURE_WIDTH, PICTURE_HEIGHT);
        fill_with_memset(bitmap, 0x5A);
    } else {
        // An unknown or missing operation returns status 2, after the pictures have already been
        // written.
        std::fprintf(stderr, "usage: decode_once fast|literal|memset [picture index]\n");
        return 2;
    }
    std::printf("%s %s\n", operation.c_str(), picture);
    destroy_bitmap(bitmap);
    return 0;
}
