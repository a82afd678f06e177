// How the process's memory allocator is set up.
#include "Allocator.h"

// <malloc.h> first: it is what defines __GLIBC__ (through <features.h>). Tested before any
// header, the macro was never defined and the settings below were compiled out.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace zetron {

void limitAllocatorArenas()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    // A film's frames (half a megabyte each, a dozen a second) are made on a streaming
    // thread and let go on the user-interface thread. With the threshold the C library
    // adjusts by itself, they soon came from the heap, and the holes they left kept the
    // heap growing over thousands of films; from their own mappings they go back whole.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace zetron
