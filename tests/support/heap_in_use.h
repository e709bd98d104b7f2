// The bytes a process has allocated and not released, to see whether a long run grows.
#ifndef ZORPA_TESTS_SUPPORT_HEAP_IN_USE_H
#define ZORPA_TESTS_SUPPORT_HEAP_IN_USE_H

#include <cstddef>

std::size_t heap_in_use();

#endif
