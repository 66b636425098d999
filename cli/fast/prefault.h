#pragma once

#include <cstddef>

namespace cli {

// Makes the next bytes of the calling thread's heap ready in one call, for
// a thread that is about to allocate its buffers. A page is otherwise
// faulted in when first touched, which on a virtual machine costs some ten
// microseconds (the time of a few hundred items) and a run over many blocks
// touches hundreds of pages early on; the kernel populates them at a tenth
// of that. The C library is told to keep what it is given: no trimming and
// no separate mappings for large buffers, so that the buffers the thread
// allocates afterwards come from the pages made ready. Each thread keeps the
// heap of its own that the C library gives it, and readies it itself: on one
// heap for all, every allocation waits for the others' (GMP's numbers
// allocate at every step). Where either is not to be had, pages are faulted
// in as before.
void prefaultheap(std::size_t bytes);

// Makes the pages of memory, which was just allocated, ready in one call.
void prefault(void* memory, std::size_t bytes);

} // namespace cli
