// The window in which a long paste shows how far it has come, with a button that cancels it. It opens
// once the paste has run for a moment; from then on each report of the copy runs a pass of the event
// loop, so that the screen is drawn and the button answers while the copy goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace gui::files {

class PasteProgressWindow {
public:
    // For a paste of what is named; the window waits delay_ms before it opens.
    PasteProgressWindow(std::string name, unsigned delay_ms);
    ~PasteProgressWindow();  // closes the window
    PasteProgressWindow(const PasteProgressWindow &) = delete;
    PasteProgressWindow &operator=(const PasteProgressWindow &) = delete;

    // A report of the copy (a PasteProgress): false once the user has cancelled.
    bool report(std::uintmax_t done, std::uintmax_t total);

private:
    void open();
    static void cancel(void *window);

    std::string name_;
    unsigned delay_ms_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int window_ = 0;
    int line_ = 0;
    unsigned generation_ = 0;
    bool cancelled_ = false;
};

}  // namespace gui::files
