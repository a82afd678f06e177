// How the process's memory allocator is set up.
#include "Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zetron {

void limitAllocatorArenas()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace zetron
