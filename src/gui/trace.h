// The screen described as text, for end-to-end tests of the real program. With the environment
// variable ZORPA_UI_TRACE naming a file, every frame put on the screen rewrites that file: one line per
// window and per object in view, bottom to top, each "kind<TAB>x<TAB>y<TAB>width<TAB>height<TAB>text"
// in screen pixels. Kinds: window (its title bar), menubar, menuitem, button, tag, editbox (its label;
// a seventh column holds the text being edited), tab, list (the text is the selected row's number),
// row (a list's row in view, after its list), text, object. While the toolkit is shut down the file is
// empty. Without the variable nothing is written.
#pragma once

namespace gui {

void write_trace();

}  // namespace gui
