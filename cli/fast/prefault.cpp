#include "prefault.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace cli {

void prefaultheap(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    constexpr int keep = 16 << 20; // above any buffer of a run
    mallopt(M_MMAP_THRESHOLD, keep);
    mallopt(M_TRIM_THRESHOLD, 2 * keep);
    void* const held = std::malloc(bytes);
    if (held == nullptr)
        return;
    prefault(held, bytes);
    std::free(held);
#else
    (void)bytes;
#endif
}

void prefault(void* memory, std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(memory) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(memory) + bytes) & ~(page - 1);
    // An older kernel refuses; its pages are then faulted in one by one.
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)memory, (void)bytes;
#endif
}

} // namespace cli
