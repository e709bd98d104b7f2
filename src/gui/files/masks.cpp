/*
 * Matches file names against ';'-separated wildcard masks: split_masks cuts the text into masks,
 * matches_mask tests one name against one mask, and matches_any applies the whole list.
 */
#include "gui/files/masks.h"

namespace gui::files {

namespace {

bool same_letter(char a, char b)
{
    // Only ASCII letters fold; other bytes, including UTF-8 ones, must be equal.
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return fold(a) == fold(b);
}

std::string trimmed(const std::string &text)
{
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> split_masks(const std::string &text)
{
    std::vector<std::string> masks;
    std::size_t start = 0;
    // The <= lets the piece after a final ';' be read; "*.pcx;" still gives one mask, and an empty
    // text gives none.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        std::string mask = trimmed(text.substr(start, end - start));
        if (!mask.empty())
            masks.push_back(mask);
        start = end + 1;
    }
    return masks;
}

bool matches_mask(const std::string &name, const std::string &mask)
{
    // Greedy matching with one step back to the last '*': linear in practice, never exponential.
    std::size_t n = 0, m = 0;
    std::size_t star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = n;
        } else if (m < mask.size() && (mask[m] == '?' || same_letter(mask[m], name[n]))) {
            ++m;
            ++n;
        } else if (star != std::string::npos) {
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the mask's end match nothing, so "abc" matches "abc*".
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

bool matches_any(const std::string &name, const std::vector<std::string> &masks)
{
    if (masks.empty())
        return true;
    for (const std::string &mask : masks)
        if (matches_mask(name, mask))
            return true;
    return false;
}

}  // namespace gui::files
