// Files written all or nothing. What is being written goes under a new name in the target's folder,
// ".zorpa-partial-<process id>-<n>", and takes the target's place by a rename once it is complete, so
// that the target is always either as it was or whole. The process id in the name tells what an
// ended process left behind from work still under way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace storage {

// Makes something new under a partial name in folder: create is called with free names in turn until
// it returns 0 (made) or an errno value other than EEXIST. Returns 0 with the name in *path, or the
// errno value.
int make_partial(const std::string &folder, const std::function<int(const std::string &path)> &create,
                 std::string *path);

// Removes whatever ended processes left in folder under partial names.
void remove_abandoned_partials(const std::string &folder);

// Writes bytes as the file at path (through a symbolic link to where it points), all or nothing; an
// existing file keeps its permissions. Returns 0, or an errno value when the file at path is as it was.
int write_whole_file(const std::string &path, const std::string &bytes);

// Writes all size bytes to fd, again after an interrupted write. Returns 0, or an errno value.
int write_all(int fd, const char *bytes, std::size_t size);

// Why writing into a folder failed, as the user is told: "the disk is full" and the like.
std::string write_failure(int error);

}  // namespace storage
