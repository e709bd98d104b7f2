// The bytes a process has allocated and not released, to see whether a long run grows.
#pragma once

#include <cstddef>

std::size_t heap_in_use();
