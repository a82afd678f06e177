// How the process's memory allocator is set up.
#pragma once

namespace zetron {

// Caps the C library's allocator at two arenas. The media framework starts streaming
// threads for every film and sound, and with the default of an arena per thread (up to
// eight per processor) what the threads of old films freed stayed spread over many arenas:
// resident memory grew by about 35 MB over the first few thousand page turns before it
// levelled off. Large blocks (film frames) get mappings of their own, so they never leave
// holes in the heap. Call first thing in main(), before any thread starts.
void limitAllocatorArenas();

} // namespace zetron
