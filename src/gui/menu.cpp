/*
 * Implements menu bars, drop-down and popup menus, and their entries. The Instance's menus hold
 * the open menus as a stack, outermost first: a bar item or a popup starts it, a submenu entry
 * trims it back to its own level and pushes another, and close_menus pops from the end. Each menu
 * is filled by its builder callback while it is the target of the Mk functions, and it is shown
 * only if the builder left it innermost and the run alive. menu_press, menu_move, menu_release and
 * menu_key serve input while menus are open and expect at least one to be open. Choosing a plain
 * entry closes every menu before its callback runs.
 */
#include "gui/menu.h"

#include <allegro.h>

#include <algorithm>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/draw.h"
#include "gui/instance.h"
#include "gui/loop.h"
#include "gui/style.h"
#include "gui/window.h"

namespace gui {

namespace {

const int menu_edge = 2;  // bevel and gap around a drop-down's entries

// Places a filled drop-down with its top-left corner at x, y, kept on the screen.
void show_menu(Menu *menu, int x, int y)
{
    // Kept on screen: with a 640-pixel screen, a 120-pixel menu asked for at x 600 moves to 520. A
    // menu wider or taller than the screen is pinned at 0.
    Size s = menu->measure();
    menu->rect = {x, y, s.w, s.h};
    if (screen) {
        menu->rect.x = std::max(0, std::min(x, screen->w - s.w));
        if (y + s.h > screen->h)
            menu->rect.y = std::max(0, screen->h - s.h);
    }
    menu->invalidate();
}

// Makes a new drop-down the innermost open menu and has builder fill it. Returns it, or null when the
// builder closed it or shut the toolkit down.
Menu *build_menu(int owner, int window, Callback builder, void *data)
{
    Instance *in = instance();
    unsigned generation = in->generation;
    // Pushed before the builder runs, so the Mk calls it makes find this menu as their target and
    // add entries to it.
    in->menus.push_back(std::make_unique<Menu>(owner, window));
    Menu *menu = in->menus.back().get();
    {
        TargetScope scope(menu);
        if (builder)
            builder(data);
    }
    // The builder may shut the toolkit down, close this menu or open another, so the menu is used
    // only if the same run is alive and the menu is still innermost.
    return alive(generation) && top_menu() == menu ? menu : nullptr;
}

int index_of(const Menu *menu, const Object *child)
{
    const auto &children = menu->children();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

MenuItem *item_at(Menu *menu, int index)
{
    if (index < 0 || index >= static_cast<int>(menu->children().size()))
        return nullptr;
    return dynamic_cast<MenuItem *>(menu->children()[static_cast<size_t>(index)].get());
}

// The open menu under screen point x, y, innermost first, and the entry there.
Menu *menu_at(int x, int y, MenuItem **item)
{
    auto &menus = instance()->menus;
    // Searched from the innermost menu outward, since a submenu drawn over its parent must win the
    // point.
    for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
        Menu *m = it->get();
        if (!m->rect.contains(x, y))
            continue;
        *item = dynamic_cast<MenuItem *>(m->hit(x, y));
        return m;
    }
    *item = nullptr;
    return nullptr;
}

// The bar item under screen point x, y, when the pointer is over a window that takes input.
MenuBarItem *bar_item_at(int x, int y)
{
    Window *w = window_at(x, y);
    if (!w || blocked(w))
        return nullptr;
    return dynamic_cast<MenuBarItem *>(w->hit(x, y));
}

// Opens the bar item step places away from the one whose drop-down is open.
void switch_bar_item(int step)
{
    // Nothing switches when the outermost menu was not opened by a bar item, as with a popup.
    auto *owner = dynamic_cast<MenuBarItem *>(instance()->find(instance()->menus.front()->owner));
    if (!owner)
        return;
    const auto &items = owner->parent()->children();
    int n = static_cast<int>(items.size());
    int i = 0;
    while (items[static_cast<size_t>(i)].get() != owner)
        ++i;
    // Wraps around the bar: with 4 items, Left from the first opens the last, because (0 - 1 + 4)
    // % 4 = 3.
    auto *next = dynamic_cast<MenuBarItem *>(items[static_cast<size_t>((i + step + n) % n)].get());
    if (next)
        next->open();
}

}  // namespace

MenuBar::MenuBar() : Container({CGUI_POS_DOWNLEFT, AUTOINDICATOR}, {0, AUTOINDICATOR}) {}

Size MenuBar::layout_children()
{
    Size extent;
    for (const auto &child : children()) {
        Size s = child->measure();
        child->rect = {extent.w, 0, s.w, s.h};
        extent.w += s.w;
        extent.h = std::max(extent.h, s.h);
    }
    return extent;
}

MenuBarItem::MenuBarItem(const char *text, Callback builder, void *data)
    : Object({0, 0}), label_(parse_label(text)), builder_(builder), data_(data)
{
}

Size MenuBarItem::measure()
{
    Size s = measure_label(label_, this);
    return {s.w + 2 * style.menubar_pad_x, s.h + 2 * style.menubar_pad_y};
}

void MenuBarItem::draw(BITMAP *bmp, int x, int y)
{
    Instance *in = instance();
    bool open = !in->menus.empty() && in->menus.front()->owner == id();
    if (open)
        rectfill(bmp, x, y, x + rect.w - 1, y + rect.h - 1, color(bmp, style.select));
    draw_label(bmp, label_, x + style.menubar_pad_x, y + style.menubar_pad_y,
               color(bmp, open ? style.select_text : style.text), this);
}

bool MenuBarItem::press(const PointerEvent &)
{
    open();
    return false;
}

void MenuBarItem::open()
{
    // Any open menus close first, so pressing the item whose drop-down is open builds it again.
    close_menus();
    invalidate();
    Window *w = window();
    if (w)
        instance()->current_window = w->id();
    Rect anchor = screen_rect();
    if (Menu *menu = build_menu(id(), w ? w->id() : 0, builder_, data_))
        show_menu(menu, anchor.x, anchor.bottom());
}

Menu::Menu(int owner_id, int window_id)
    : Container({0, 0}, {0, AUTOINDICATOR}), owner(owner_id), window(window_id)
{
}

Size Menu::layout_children()
{
    int label_w = 0, shortcut_w = 0;
    for (const auto &child : children()) {
        if (auto *item = dynamic_cast<MenuItem *>(child.get())) {
            label_w = std::max(label_w, item->label_size().w);
            shortcut_w = std::max(shortcut_w, item->shortcut_size().w);
        }
    }
    // Worked: a padding of 4, a widest label of 60, a gap of 10 and a widest shortcut of 30 give 8
    // + 60 + 10 + 30 = 108 for each entry, and 112 with the edges. With no shortcuts, the gap is
    // left out.
    int width = 2 * style.menu_pad_x + label_w + (shortcut_w ? style.shortcut_gap + shortcut_w : 0);
    int y = menu_edge;
    for (const auto &child : children()) {
        Size s = child->measure();
        child->rect = {menu_edge, y, width, s.h};
        y += s.h;
    }
    return {width + 2 * menu_edge, y + menu_edge};
}

void Menu::draw(BITMAP *bmp, int x, int y)
{
    Rect r{x, y, rect.w, rect.h};
    face(bmp, r);
    bevel(bmp, r, true);
    if (MenuItem *item = item_at(this, selected)) {
        Rect s = item->rect;
        rectfill(bmp, x + s.x, y + s.y, x + s.right() - 1, y + s.bottom() - 1, color(bmp, style.select));
    }
    draw_children(bmp, x, y);
}

void Menu::select_next(int step)
{
    int n = static_cast<int>(children().size());
    // With nothing selected, Down starts from the first child and Up from the last. The loop tries
    // each child once and skips non-entries, so a menu with no entries keeps its selection.
    int i = selected >= 0 ? selected : (step > 0 ? -1 : n);
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        if (item_at(this, i)) {
            selected = i;
            invalidate();
            return;
        }
    }
}

MenuItem::MenuItem(bool sub, const char *text, const char *shortcut, Callback cb, void *data)
    : Object({0, 0}), label_(parse_label(text)), shortcut_(shortcut ? shortcut : ""), sub_(sub), cb_(cb),
      data_(data)
{
}

Size MenuItem::label_size() const { return measure_label(label_, this); }

Size MenuItem::shortcut_size() const
{
    if (sub_)
        return {text_length(font, ">"), text_height(font)};
    return {shortcut_.empty() ? 0 : text_length(font, shortcut_.c_str()), text_height(font)};
}

Size MenuItem::measure()
{
    Size s = label_size();
    return {s.w, std::max(s.h, text_height(font)) + 2 * style.menu_pad_y};
}

void MenuItem::draw(BITMAP *bmp, int x, int y)
{
    const auto *menu = static_cast<const Menu *>(parent());
    bool selected = item_at(const_cast<Menu *>(menu), menu->selected) == this;
    int ink = color(bmp, selected ? style.select_text : style.text);
    draw_label(bmp, label_, x + style.menu_pad_x, y + style.menu_pad_y, ink, this);
    const char *right = sub_ ? ">" : shortcut_.c_str();
    int w = text_length(font, right);
    textout_ex(bmp, font, right, x + rect.w - style.menu_pad_x - w, y + style.menu_pad_y, ink, -1);
}

void MenuItem::choose()
{
    Instance *in = instance();
    auto *menu = static_cast<Menu *>(parent());
    if (sub_) {
        // The position of this entry's menu in the stack; closing from one past it drops only the
        // submenus opened from that menu before the new one is pushed.
        auto level = static_cast<size_t>(std::find_if(in->menus.begin(), in->menus.end(),
                                                      [menu](const auto &m) { return m.get() == menu; }) -
                                         in->menus.begin());
        close_menus(level + 1);
        menu->selected = index_of(menu, this);
        Rect anchor = screen_rect();
        if (Menu *sub = build_menu(id(), menu->window, cb_, data_))
            show_menu(sub, anchor.right(), anchor.y);
        return;
    }
    // Copied out because close_menus destroys the menus, and with them this entry, before the
    // callback runs.
    Callback cb = cb_;
    void *data = data_;
    int window = menu->window;
    close_menus();
    // The menu's window becomes current so the callback acts on the window the menu was opened
    // from.
    if (window)
        in->current_window = window;
    run_callback(cb, data);
}

Groove::Groove() : Object({0, 0}) {}

Size Groove::measure() { return {0, style.groove_height}; }

void Groove::draw(BITMAP *bmp, int x, int y) { etched_hline(bmp, x + 2, x + rect.w - 3, y + rect.h / 2 - 1); }

Menu *top_menu()
{
    Instance *in = instance();
    return in->menus.empty() ? nullptr : in->menus.back().get();
}

void close_menus(size_t from)
{
    auto &menus = instance()->menus;
    // Pops innermost first until only from menus remain, invalidating each one and its owner so
    // both repaint without it.
    while (menus.size() > from) {
        menus.back()->invalidate();
        if (Object *owner = instance()->find(menus.back()->owner))
            owner->invalidate();
        menus.pop_back();
    }
}

void open_popup(int x, int y, Callback builder, void *data)
{
    close_menus();
    // A popup has owner 0, so no bar item or entry shows it as open, and it belongs to the current
    // window.
    if (Menu *menu = build_menu(0, instance()->current_window, builder, data))
        show_menu(menu, x, y);
}

bool menu_press(const PointerEvent &ev)
{
    MenuItem *item;
    if (Menu *menu = menu_at(ev.x, ev.y, &item)) {
        if (item) {
            // A press only moves the highlight; the entry is chosen on release over it.
            menu->selected = index_of(menu, item);
            menu->invalidate();
        }
        return true;
    }
    MenuBarItem *bar = bar_item_at(ev.x, ev.y);
    bool owner = bar && bar->id() == instance()->menus.front()->owner;
    close_menus();
    // A press on another bar item goes on to open its drop-down; any other press only closed the menus.
    return !bar || owner;
}

void menu_move(int x, int y)
{
    MenuItem *item;
    if (Menu *menu = menu_at(x, y, &item)) {
        int index = item ? index_of(menu, item) : -1;
        if (index == menu->selected)
            return;
        menu->selected = index;
        menu->invalidate();
        return;
    }
    MenuBarItem *bar = bar_item_at(x, y);
    Instance *in = instance();
    Object *owner = in->find(in->menus.front()->owner);
    // Sliding onto another item of the same bar while a drop-down is open opens that item's
    // drop-down.
    if (bar && owner && bar != owner && bar->parent() == owner->parent())
        bar->open();
}

void menu_release(const PointerEvent &ev)
{
    MenuItem *item;
    // A release away from any entry chooses nothing and leaves the menus open.
    if (menu_at(ev.x, ev.y, &item) && item)
        item->choose();
}

void menu_key(const KeyEvent &ev)
{
    Instance *in = instance();
    Menu *menu = top_menu();
    MenuItem *item = item_at(menu, menu->selected);
    switch (ev.scancode) {
    case KEY_UP:
        menu->select_next(-1);
        return;
    case KEY_DOWN:
        menu->select_next(1);
        return;
    case KEY_ENTER:
    case KEY_ENTER_PAD:
    case KEY_SPACE:
        if (item)
            item->choose();
        return;
    case KEY_ESC:
        // Escape closes the innermost menu only; from the outermost drop-down that closes them
        // all.
        close_menus(in->menus.size() - 1);
        return;
    case KEY_LEFT:
        // Left closes a submenu, or from the outermost drop-down moves to the previous bar item.
        if (in->menus.size() > 1)
            close_menus(in->menus.size() - 1);
        else
            switch_bar_item(-1);
        return;
    case KEY_RIGHT:
        // Right opens the selected submenu, or from the outermost drop-down moves to the next bar
        // item.
        if (item && item->sub())
            item->choose();
        else if (in->menus.size() == 1)
            switch_bar_item(1);
        return;
    default:
        for (const auto &child : menu->children()) {
            auto *entry = dynamic_cast<MenuItem *>(child.get());
            if (entry && entry->hotkey_matches(ev)) {
                entry->choose();
                return;
            }
        }
    }
}

}  // namespace gui

using namespace gui;

int MkMenuBar(void) { return open_container(std::make_unique<MenuBar>()); }

int MkMenuBarItem(const char *label, void (*builder)(void *data), void *data)
{
    Instance *in = instance();
    if (!in || !dynamic_cast<MenuBar *>(in->target()))
        return -1;
    return add_object(std::make_unique<MenuBarItem>(label, builder, data));
}

void EndMenuBar(void) { close_container<MenuBar>(); }

int MkMenuItem(int sub, const char *label, const char *shortcut, void (*cb)(void *data), void *data)
{
    Instance *in = instance();
    // Entries and grooves are added only while a menu builder runs, when the target is a Menu;
    // otherwise the result is -1.
    if (!in || !dynamic_cast<Menu *>(in->target()))
        return -1;
    return add_object(std::make_unique<MenuItem>(sub != 0, label, shortcut, cb, data));
}

int MkGroove(void)
{
    Instance *in = instance();
    if (!in || !dynamic_cast<Menu *>(in->target()))
        return -1;
    return add_object(std::make_unique<Groove>());
}
