#include "shell/palette_catalogue.h"

#include "decode/palette_file.h"
#include "gui/cgui.h"

#include <allegro.h>

#include <memory>
#include <new>
#include <string>

int palette_list_count = 0;
std::vector<char *> palette_list_files(1, nullptr);
std::vector<char *> palette_list_descriptions(1, nullptr);

namespace {

constexpr int name_size = 512;
constexpr int description_size = 128;

// The buffers that both lists point to; they live as long as the lists.
std::vector<std::unique_ptr<char[]>> texts;

// A copy of text in a new buffer of the given size, cut to the whole characters that fit; null when no
// memory can be had.
char *new_text(const char *text, int size)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (!buffer)
        return nullptr;
    ustrzcpy(buffer.get(), size, text);
    texts.push_back(std::move(buffer));
    return texts.back().get();
}

// Collects the names first and closes the search before any palette file is read. Beyond the first 51
// files the lists simply grow; a name for which no memory can be had ends the list there.
void collect_names()
{
    al_ffblk record;
    if (al_findfirst("pals/*.ini", &record, FA_RDONLY | FA_ARCH) != 0)
        return;
    do {
        char *name = new_text(record.name, name_size);
        if (!name)
            break;
        palette_list_files.push_back(name);
        palette_list_count++;
    } while (al_findnext(&record) == 0);
    al_findclose(&record);
}

// Every description from index first on is read from its own file, made Allegro's configuration in
// turn (replaced, not stacked); the settings file is current again once all are read. A name of any
// length fits the path; a description longer than 127 characters is cut.
void read_descriptions(int first)
{
    PaletteFileReader palettes;
    for (int i = first; i <= palette_list_count; i++) {
        const std::string path = std::string("pals/") + palette_list_files[i];
        palettes.open(path.c_str());
        char *description = new_text(palettes.description("Palette"), description_size);
        static char unreadable_description[] = "Palette";
        palette_list_descriptions.push_back(description ? description : unreadable_description);
    }
}

}  // namespace

// The viewer scans once per run; a further scan appends what it finds, keeping both lists in step.
void scan_palette_files()
{
    const int first = palette_list_count + 1;
    collect_names();
    if (palette_list_count < first) {
        Req("Error", "There is no palette definition files , program will use default one stored inside "
                     "source code|~Go check the problem");
        return;
    }
    read_descriptions(first);
}
