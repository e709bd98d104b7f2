// What every fuzz target needs: Allegro without a display, a private working directory, and a way to
// report a wrong result as a crash that libFuzzer keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts Allegro headless as the viewer starts it and makes a fresh run folder, with an empty ./pals/
// and an empty ./config.ini as the current configuration, the working folder until the process ends.
// For LLVMFuzzerInitialize.
void start_fuzzing();

// The input as a string of bytes.
std::string input_text(const uint8_t *data, size_t size);

// Prints the failed check and aborts, so that libFuzzer saves the input.
[[noreturn]] void fail(const std::string &what);
