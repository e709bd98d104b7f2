/*
 * Takes a snapshot of the process: resident, peak and stack-mapping sizes from /proc/self/status,
 * heap in use from heap_in_use, and stack depth measured from the address given to
 * mark_stack_base. mark_stack_base must run before process_figures for the depth to mean anything.
 */
#include "process_figures.h"

#include "support/heap_in_use.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::uintptr_t stack_base = 0;

// A "Name:   1234 kB" line of /proc/self/status; 0 when it is missing.
long status_kb(const std::string &text, const char *name)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, std::string(name).size() + 1, std::string(name) + ":") == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

}  // namespace

void mark_stack_base(const void *base) { stack_base = reinterpret_cast<std::uintptr_t>(base); }

ProcessFigures process_figures()
{
    std::ifstream file("/proc/self/status");
    std::stringstream status;
    status << file.rdbuf();
    const char here = 0;
    ProcessFigures figures;
    figures.rss_kb = status_kb(status.str(), "VmRSS");
    figures.rss_peak_kb = status_kb(status.str(), "VmHWM");
    figures.stack_kb = status_kb(status.str(), "VmStk");
    figures.heap_bytes = heap_in_use();
    // The address of a local stands for the current frame. The subtraction assumes a stack that
    // grows towards lower addresses.
    figures.stack_depth = stack_base - reinterpret_cast<std::uintptr_t>(&here);
    return figures;
}

std::string describe(const ProcessFigures &f)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "rss %ld kB (peak %ld kB), heap %zu B, stack depth %zu B, stack mapping %ld kB", f.rss_kb,
                  f.rss_peak_kb, f.heap_bytes, f.stack_depth, f.stack_kb);
    return text;
}
