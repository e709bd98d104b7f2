// Runs a fuzz target once over a fixed set of inputs, without libFuzzer: each argument is a file, or a
// folder whose files are taken in name order. A failing input aborts the run (the targets report a
// wrong result by aborting), after the name of the input has been printed, so the verdict is the same
// on every run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

struct Input {
    std::string name;
    std::vector<uint8_t> bytes;
};

bool read_input(const fs::path &path, std::vector<Input> *inputs)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    inputs->push_back({path.string(), std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {})});
    return true;
}

// Every input is read before the target starts: the targets change the working directory.
bool read_inputs(int argc, char **argv, std::vector<Input> *inputs)
{
    for (int i = 1; i < argc; ++i) {
        const fs::path argument = argv[i];
        std::vector<fs::path> files;
        if (fs::is_directory(argument)) {
            for (const auto &entry : fs::directory_iterator(argument))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.push_back(argument);
        }
        std::sort(files.begin(), files.end());
        for (const fs::path &file : files)
            if (!read_input(file, inputs)) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return false;
            }
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<Input> inputs;
    if (!read_inputs(argc, argv, &inputs))
        return 1;
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...: no inputs given\n", argv[0]);
        return 1;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const Input &input : inputs) {
        std::fprintf(stderr, "running %s (%zu bytes)\n", input.name.c_str(), input.bytes.size());
        LLVMFuzzerTestOneInput(input.bytes.data(), input.bytes.size());
    }
    std::fprintf(stderr, "%zu inputs ran without a failure\n", inputs.size());
    return 0;
}
