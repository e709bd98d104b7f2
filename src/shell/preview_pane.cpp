/*
 * Builds the file manager's preview pane for a chosen file. It decodes the file, makes it the
 * current picture, shows it with its type and palette, and then frees older pictures that are no
 * longer displayed. The pane's Image menu saves the current picture as PCX or shows it fullscreen.
 */
#include "shell/preview_pane.h"

#include "decode/hires_picture.h"
#include "decode/palette.h"
#include "gui/cgui.h"
#include "shell/fullscreen.h"
#include "shell/picture_store.h"
#include "storage/memory_file.h"
#include "storage/partial_files.h"

#include <cstring>

BITMAP *current_picture = nullptr;

static const char *image_type(const BITMAP *picture, bool opened)
{
    if (!picture)
        return "not enough memory to show it";
    return opened ? "Art Studio hires" : "file could not be read";
}

void preview_picture(void *, char *path)
{
    StartContainer(LEFT, ADAPTIVE, "", W_FRAME);
    MkMenuBar();
    MkMenuBarItem("Image", image_menu, nullptr);
    EndMenuBar();
    EndContainer();
    // The tag is created first so that the decoded picture, registered as "preview" against it,
    // can be drawn into it.
    const int preview_tag = AddTag(DOWNLEFT, "#preview");
    AddTag(DOWNLEFT, "Image type:");
    bool opened = false;
    current_picture = load_hires_picture(path, &opened);
    // Stored before it is registered, so that release_unused_pictures at the end frees only the
    // older pictures.
    keep_picture(current_picture);
    RegisterImage(current_picture, "preview", IMAGE_BMP, preview_tag);
    Refresh(preview_tag);
    AddTag(RIGHT, image_type(current_picture, opened));
    AddTag(DOWNLEFT, "Palette:");
    AddTag(RIGHT, palette_description);
    release_unused_pictures(current_picture);
}

void image_menu(void *)
{
    MkMenuItem(0, "Save as PCX", "", save_as_pcx, nullptr);
    MkGroove();
    MkMenuItem(0, "Show fullscreen", "", show_fullscreen, nullptr);
}

std::string pcx_file_name(const char *answer)
{
    std::string name = answer;
    // "pic.PCX" matches in any case and stays as it is; "pic" becomes "pic.pcx".
    if (ustricmp(get_extension(answer), "pcx") != 0)
        name += ".pcx";
    return name;
}

// Writes the picture as a PCX file all or nothing: Allegro writes it into memory, and from there it
// replaces the file at name whole. Returns "", or why it was not saved.
static std::string write_pcx(const std::string &name, BITMAP *picture)
{
    storage::MemoryFile memory;
    // Without a memory file there is nowhere for Allegro to encode into, so nothing is written.
    if (memory.error())
        return std::strerror(memory.error());
    if (save_pcx(memory.path().c_str(), picture, nullptr) != 0)
        return "the picture could not be encoded";
    const int error = storage::write_whole_file(name, memory.read());
    return error ? storage::write_failure(error) : "";
}

void save_as_pcx(void *)
{
    const char *answer = FileSelect("*.pcx", "", FB_NO_DELETE | FB_NO_CLIPBOARD, "SAVE PCX IMAGE", "SAVE");
    // A cancelled or empty answer writes nothing.
    if (!answer || !*answer)
        return;
    const std::string name = pcx_file_name(answer);
    const std::string why = current_picture ? write_pcx(name, current_picture) : "there is no picture";
    if (!why.empty())
        Req("Message", ("Did not save: " + why + "|~Ok").c_str());
}
