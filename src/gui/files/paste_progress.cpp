/*
 * Shows paste progress in a dialogue that report opens lazily. Nothing appears until delay_ms has
 * passed since construction; then open builds the window. Each later report updates its line and
 * runs one loop pass, in which Cancel or Escape sets cancelled_.
 */
#include "gui/files/paste_progress.h"

#include <allegro.h>

#include <memory>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/files/browser_widgets.h"
#include "gui/files/properties.h"
#include "gui/instance.h"
#include "gui/loop.h"
#include "gui/window.h"

namespace gui::files {

namespace {

const int line_width = 320;

}  // namespace

PasteProgressWindow::PasteProgressWindow(std::string name, unsigned delay_ms)
    : name_(std::move(name)), delay_ms_(delay_ms)
{
}

PasteProgressWindow::~PasteProgressWindow()
{
    // Closed only if it was opened, the generation it was opened in is still alive, and the window
    // still exists.
    if (window_ && alive(generation_) && instance()->window(window_))
        close_window(window_);
}

void PasteProgressWindow::cancel(void *window)
{
    static_cast<PasteProgressWindow *>(window)->cancelled_ = true;
}

void PasteProgressWindow::open()
{
    BuildStash stash;
    window_ = MkDialogue(ADAPTIVE, "Paste", 0);
    line_ = add_object(std::make_unique<TextLine>(Pair{DOWNLEFT}, line_width));
    AddButton(DOWNLEFT, "~Cancel", cancel, this);
    add_object(std::make_unique<KeyAction>(KEY_ESC, [this] { cancelled_ = true; }));
    DisplayWin();
    generation_ = instance()->generation;
}

bool PasteProgressWindow::report(std::uintmax_t done, std::uintmax_t total)
{
    // Without the toolkit the copy runs on unless it was already cancelled.
    if (cancelled_ || !instance())
        return !cancelled_;
    if (!window_) {
        auto waited = std::chrono::steady_clock::now() - start_;
        if (waited < std::chrono::milliseconds(delay_ms_))
            return true;
        open();
    }
    // The generation recorded in open no longer alive means the window is gone; the copy goes on
    // without updates.
    if (!alive(generation_))
        return true;
    // The line is looked up by id each time, so a removed object is skipped.
    if (auto *line = dynamic_cast<TextLine *>(instance()->find(line_)))
        line->set("Pasting " + name_ + ": " + size_text(done) + " of " + size_text(total));
    run_once();
    return !cancelled_;
}

}  // namespace gui::files
