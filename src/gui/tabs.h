// Tab windows: a row of tab labels over one page, which the shown tab's builder fills.
#pragma once

#include "gui/markup.h"
#include "gui/object.h"

namespace gui {

using TabBuilder = void (*)(void *data, int id);

class TabWindow;

class TabLabel : public Object {
public:
    TabLabel(TabWindow *tabs, int index, const char *text, TabBuilder builder, void *data);
    Size measure() override;
    void draw(BITMAP *bmp, int x, int y) override;
    bool press(const PointerEvent &ev) override;
    bool hotkey_matches(const KeyEvent &ev) const override { return label_.matches(ev); }
    void hotkey() override;
    std::string text() const override { return label_.source; }
    const char *kind() const override { return "tab"; }

    void build();  // calls the builder with the page as the container being built

private:
    TabWindow *tabs_;
    int index_;
    Label label_;
    TabBuilder builder_;
    void *data_;
};

class TabWindow : public Container {
public:
    TabWindow(Pair pos, Pair size, int *selected);

    int add_tab(const char *text, TabBuilder builder, void *data);
    // Shows tab index, building its page anew even when it is the one shown.
    void select(int index);
    int shown() const { return shown_; }
    Container *page() const { return page_; }

    void draw(BITMAP *bmp, int x, int y) override;

protected:
    Size layout_children() override;

private:
    TabLabel *tab(int index) const;
    int label_height() const;
    void build(int index);

    int *selected_;
    Container *page_;
    int count_ = 0;
    int shown_ = -1;  // the tab whose contents the page holds, -1 before the first layout
    bool measured_ = false;
    Size largest_;  // the largest page of all tabs, measured once
};

}  // namespace gui
