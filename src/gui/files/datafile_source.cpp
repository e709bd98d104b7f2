/*
 * Lists the objects of an Allegro datafile, or of a datafile nested inside it, as browser entries.
 * read_datafile loads a file only when it is a regular file and datafile_is_sound accepts it. The
 * loaded tree is held by a unique_ptr whose deleter calls unload_datafile, so it is freed on every
 * return. Each name in nested descends one level through nested_datafile. Every named object at
 * that level then becomes an Entry, except the grabber's info object, and each entry carries the
 * whole file's modification time.
 */
#include "gui/files/display_name.h"
#include "gui/files/sources.h"
#include "readers/datafile_check.h"

#include <allegro.h>
#include <sys/stat.h>

#include <memory>

namespace gui::files {

namespace {

// The grabber's hidden object describing the datafile itself.
constexpr int grabber_info = DAT_ID('i', 'n', 'f', 'o');

struct DatafileUnloader {
    void operator()(DATAFILE *datafile) const { unload_datafile(datafile); }
};
using LoadedDatafile = std::unique_ptr<DATAFILE, DatafileUnloader>;

std::string object_name(const DATAFILE &object) { return get_datafile_property(&object, DAT_NAME); }

// Allegro's four-letter type id, trailing spaces dropped: "BMP ", "DATA", "FILE".
std::string type_text(int type)
{
    // The bytes are read from the highest down, so DAT_ID('B','M','P',' ') gives "BMP " and then
    // "BMP" once the trailing space is dropped.
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((type >> shift) & 0xFF);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The nested datafile object of this name, or null.
const DATAFILE *nested_datafile(const DATAFILE *objects, const std::string &name)
{
    // The scan stops at the DAT_END terminator, and when two objects share a name the first one
    // wins.
    for (const DATAFILE *object = objects; object->type != DAT_END; ++object)
        if (object->type == DAT_FILE && object_name(*object) == name)
            return static_cast<const DATAFILE *>(object->dat);
    return nullptr;
}

}  // namespace

bool read_datafile(const std::string &path, const std::vector<std::string> &nested,
                   std::vector<Entry> *entries, std::string *error)
{
    struct stat info;
    // The stat result is also needed afterwards for st_mtime. Short-circuiting means
    // datafile_is_sound only runs on regular files, and load_datafile only runs on files it
    // accepted.
    LoadedDatafile loaded(stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                                  datafile_is_sound(path.c_str())
                              ? load_datafile(path.c_str())
                              : nullptr);
    if (!loaded) {
        *error = display_name(path) + " is not a readable Allegro datafile";
        return false;
    }
    const DATAFILE *objects = loaded.get();
    for (const std::string &name : nested) {
        objects = nested_datafile(objects, name);
        if (!objects) {
            *error = "The datafile " + display_name(path) + " holds no datafile " + display_name(name);
            return false;
        }
    }
    for (const DATAFILE *object = objects; object->type != DAT_END; ++object) {
        Entry entry;
        entry.name = object_name(*object);
        // Objects without a DAT_NAME property cannot be named in a path, so they are left out.
        if (entry.name.empty() || object->type == grabber_info)
            continue;
        entry.shown = display_name(entry.name);
        entry.kind = object->type == DAT_FILE ? EntryKind::datafile : EntryKind::file;
        entry.size = object->size > 0 ? static_cast<std::uintmax_t>(object->size) : 0;
        entry.modified = info.st_mtime;
        entry.object_type = type_text(object->type);
        entries->push_back(std::move(entry));
    }
    return true;
}

}  // namespace gui::files
