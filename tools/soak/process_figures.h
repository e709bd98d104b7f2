// What the process holds at a moment: resident memory, heap in use, and how deep the stack is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct ProcessFigures {
    long rss_kb = 0;              // resident set
    long rss_peak_kb = 0;         // highest resident set so far
    long stack_kb = 0;            // size of the main thread's stack mapping (it never shrinks)
    std::size_t heap_bytes = 0;   // allocated by malloc and not released
    std::size_t stack_depth = 0;  // bytes between the stack's base and the caller's frame
};

// Marks the base that stack depths are counted from; called first thing in main.
void mark_stack_base(const void *base);
ProcessFigures process_figures();
std::string describe(const ProcessFigures &figures);
