/*
 * Orders the browser's rows. group ranks the parent entry 0, folders and datafiles 1, and files 2.
 * Within a group, names are compared with ASCII letters folded to lower case. Names that fold to
 * the same text fall back to byte order, so two different names never compare as equal.
 */
#include "gui/files/entry.h"

namespace gui::files {

namespace {

int group(const Entry &entry)
{
    switch (entry.kind) {
    case EntryKind::parent:
        return 0;
    case EntryKind::folder:
    case EntryKind::datafile:
        return 1;
    case EntryKind::file:
        break;
    }
    return 2;
}

unsigned char fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// <0, 0, >0 like strcmp, comparing ASCII letters without regard to case.
int compare_folded(const std::string &a, const std::string &b)
{
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = fold(static_cast<unsigned char>(a[i]));
        unsigned char cb = fold(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one name is a prefix of the other, the shorter one comes first: "ab" sorts before
    // "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

bool opens_as_folder(const Entry &entry) { return entry.kind != EntryKind::file; }

bool shown_before(const Entry &a, const Entry &b)
{
    if (group(a) != group(b))
        return group(a) < group(b);
    int folded = compare_folded(a.name, b.name);
    if (folded != 0)
        return folded < 0;
    return a.name < b.name;
}

}  // namespace gui::files
