#include "shell/config_panel.h"

#include "gui/cgui.h"
#include "shell/palette_catalogue.h"
#include "storage/settings_file.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

char *selected_palette = nullptr;

namespace {

constexpr int palette_name_size = 12;

// Every panel writes the number of its one tab here, so one variable serves all panels.
int selected_tab = 0;

// Each build of the tab gives the edit box a new buffer; the buffers of earlier builds go once no edit
// box of the toolkit refers to them any more (their page was built anew or their panel closed).
char *new_palette_buffer()
{
    static std::vector<std::unique_ptr<char[]>> buffers;
    auto unused = [](const std::unique_ptr<char[]> &buffer) { return !IsEditBufferInUse(buffer.get()); };
    buffers.erase(std::remove_if(buffers.begin(), buffers.end(), unused), buffers.end());
    buffers.push_back(std::make_unique<char[]>(palette_name_size + 1));
    return buffers.back().get();
}

}  // namespace

void configuration_menu(void *)
{
    MkMenuItem(0, "Show panel", "", show_config_panel, nullptr);
    MkGroove();
    MkMenuItem(0, "Reset settings (if something went wrong)", "", reset_settings, nullptr);
}

void show_config_panel(void *)
{
    MkDialogue(ADAPTIVE, "Configuration Panel", W_FLOATING);
    const int tabs = CreateTabWindow(1, 18, ADAPTIVE, &selected_tab);
    AddTab(tabs, palettes_tab, nullptr, "Palettes");
    const int save = AddButton(DOWNLEFT, "Save", save_palette_choice, nullptr);
    ToolTipText(save, "Closes window and saves settings");
    DisplayWin();
}

void palettes_tab(void *, int)
{
    selected_palette = new_palette_buffer();
    // A stored name longer than the box can hold shows its first 12 characters.
    std::strncpy(selected_palette, get_config_string("palette", "name", "ERROR!"), palette_name_size);
    selected_palette[palette_name_size] = '\0';
    StartContainer(LEFT, ADAPTIVE, "Available palettes", W_FRAME);
    AddTag(DOWNLEFT, " filename : description");
    for (int i = 1; i <= palette_list_count; i++) {
        AddTag(DOWNLEFT, palette_list_descriptions[i]);
        AddTag(LEFT, " : ");
        AddTag(LEFT, palette_list_files[i]);
    }
    EndContainer();
    AddEditBox(DOWNLEFT, 100, "Filename", FSTRING, palette_name_size, selected_palette);
}

void save_palette_choice(void *)
{
    // With several panels open, the text to store is the one in the panel whose "Save" was pressed,
    // not that of the panel built last.
    if (char *own = static_cast<char *>(CurrentWindowEditBuffer()))
        selected_palette = own;
    set_config_string("palette", "name", selected_palette);
    const std::string error = storage::save_settings();
    CloseWin(nullptr);
    if (!error.empty())
        Req("Message", ("Did not save the settings: " + error + "|~Ok").c_str());
}

void reset_settings(void *)
{
    if (Req("SURE?", "Are you sure to delete config.ini file?|Yes|~No") != 0)
        return;
    delete_file(CONFIG_FILE);
    Req("", "Restored default configuration , changes will take effect after restarting program.|~OK");
}
