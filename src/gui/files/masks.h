// File masks such as "*.pcx": which files a browser lists.
#pragma once

#include <string>
#include <vector>

namespace gui::files {

// The masks of a text such as "*.pcx;*.bmp": separated by ';', spaces around each one dropped, empty
// ones left out.
std::vector<std::string> split_masks(const std::string &text);

// Whether name matches mask, without regard to ASCII case: '*' stands for any run of characters
// (none included), '?' for any one byte, everything else for itself.
bool matches_mask(const std::string &name, const std::string &mask);

// Whether name matches one of the masks; no masks at all let every name through.
bool matches_any(const std::string &name, const std::vector<std::string> &masks);

}  // namespace gui::files
