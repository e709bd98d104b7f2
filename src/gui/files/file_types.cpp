/*
 * Keeps one list of the file types registered through RegisterFileType, at most one per extension,
 * with extensions compared without regard to case, and finds a listed name's type by its
 * extension. A registration for an extension already in the list overwrites that entry in place
 * rather than adding one. Pointers from find_file_type therefore stay valid until a new extension
 * is appended or the list is cleared.
 */
#include "gui/files/file_types.h"

#include "gui/files/file_browser.h"

#include <allegro.h>

#include <strings.h>
#include <vector>

namespace gui::files {

namespace {

// Never destroyed: the toolkit's shut-down may run from an exit handler, after static objects are gone.
std::vector<FileType> &registry()
{
    static auto *types = new std::vector<FileType>;
    return *types;
}

FileType *find_extension(const char *extension)
{
    for (FileType &type : registry())
        if (strcasecmp(type.extension.c_str(), extension) == 0)
            return &type;
    return nullptr;
}

std::string text_or_empty(const char *text) { return text ? text : ""; }

}  // namespace

const FileType *find_file_type(const std::string &name)
{
    const char *extension = get_extension(name.c_str());
    // get_extension gives an empty text for a name without an extension, and such a name gets no
    // type.
    return *extension ? find_extension(extension) : nullptr;
}

void clear_file_types() { registry().clear(); }

void call_with_path(PathCallback callback, void *data, const std::string &path)
{
    if (!callback)
        return;
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    callback(data, buffer.data());
}

}  // namespace gui::files

using gui::files::FileType;

extern "C" int RegisterFileType(const char *ext, void (*handler)(void *data, char *path), void *data,
                                const char *actionname, const char *icon, const char *label,
                                void (*viewer)(void *data, char *path))
{
    // A null or empty extension registers nothing and returns 0; every other call registers and
    // returns 1.
    if (!ext || !*ext)
        return 0;
    FileType type;
    type.extension = ext;
    type.handler = handler;
    type.data = data;
    type.action = handler ? gui::files::text_or_empty(actionname) : "";
    type.icon = gui::files::text_or_empty(icon);
    type.label = gui::files::text_or_empty(label);
    type.viewer = viewer;
    if (FileType *earlier = gui::files::find_extension(ext))
        *earlier = type;
    else
        gui::files::registry().push_back(type);
    return 1;
}
