#include "support/heap_in_use.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator keeps its figures apart from malloc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t heap_in_use()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks from the heap's arenas, and the large ones it maps on their own.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}
