// Palette files, read through Allegro's configuration: the entries of their [pal] section.
#pragma once

// Makes palette files Allegro's configuration one after another, each replacing the one before, and
// reads their [pal] entries; when it goes, the settings file (CONFIG_FILE) is Allegro's configuration
// again, read afresh from disk. Nothing else may use the configuration meanwhile, and palette files
// are only read. A text it returns stays valid until the next open or until it goes: copy it at once.
class PaletteFileReader {
public:
    PaletteFileReader() = default;
    ~PaletteFileReader();
    PaletteFileReader(const PaletteFileReader &) = delete;
    PaletteFileReader &operator=(const PaletteFileReader &) = delete;

    // Makes the palette file at path Allegro's configuration; a missing, empty or unreadable file, and
    // a null path, read as an empty one.
    void open(const char *path);

    // [pal] name: the description, or fallback when it is absent or empty.
    const char *description(const char *fallback) const;
    // [pal] <colour><channel> ("2r", "15b"), read as a hexadecimal number; default_value when absent
    // or empty.
    int component(int colour, char channel, int default_value) const;
};
