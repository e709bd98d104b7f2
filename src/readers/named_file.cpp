#include "readers/named_file.h"

#include "readers/datafile_check.h"
#include "readers/regular_file.h"

#include <allegro/internal/aintern.h>  // _pack_fdopen, which opens a descriptor as it is
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

bool exists(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Allegro takes the part before the last "#" as its datafile and what follows as the name of an object
// in it; only when that part opens nothing does it open the whole path as a file. So the whole path
// must name nothing, and the datafile part must be a regular file that the check finds sound.
bool names_sound_datafile_object(const std::string &path)
{
    const auto hash = path.rfind('#');
    if (hash == std::string::npos || exists(path))
        return false;  // no "#", or a folder, FIFO, socket or device of that name
    const std::string datafile = path.substr(0, hash);
    return is_regular_file(datafile.c_str()) && datafile_is_sound(datafile.c_str());
}

}  // namespace

PACKFILE *open_named_file(const char *path)
{
    if (!path)
        return nullptr;
    const int fd = open_regular_file(path);
    if (fd >= 0) {
        PACKFILE *file = _pack_fdopen(fd, "r");
        if (!file)
            close(fd);
        return file;
    }
    return names_sound_datafile_object(path) ? pack_fopen(path, "r") : nullptr;
}

bool read_named_file(const char *path, long most_bytes, std::vector<unsigned char> &bytes)
{
    PACKFILE *file = open_named_file(path);
    if (!file)
        return false;
    bytes.clear();
    unsigned char block[4096];
    long got;
    while (static_cast<long>(bytes.size()) <= most_bytes && (got = pack_fread(block, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    const bool read_well = !pack_ferror(file) && static_cast<long>(bytes.size()) <= most_bytes;
    pack_fclose(file);
    return read_well;
}
