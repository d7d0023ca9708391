// SPDX-License-Identifier: EUPL-1.2
// The benchmark binaries' own allocation functions: glibc's allocator does the
// work, these keep count of the bytes in use while HeapPeak::Of runs an
// operation, so that a benchmark can report the peak heap of that operation,
// libxml2's and Qt's allocations included (they all come through malloc). glibc
// allows a program to replace these functions; the set below is the one its
// manual lists. Outside HeapPeak::Of nothing is counted, so that the timed
// loops run at glibc's own speed: the count is only right relative to the start
// of the operation, which is all HeapPeak::Of reports.
#include "HeapPeak.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *block);
}

namespace {

std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_inUse{0};
std::atomic<int64_t> g_peak{0};

inline bool Counting()
{
    return g_counting.load(std::memory_order_relaxed);
}

int64_t BlockSize(void *block)
{
    return block && Counting() ? int64_t(malloc_usable_size(block)) : 0;
}

void *CountedSlow(void *block)
{
    const int64_t size = BlockSize(block);
    const int64_t now = g_inUse.fetch_add(size, std::memory_order_relaxed) + size;
    int64_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return block;
}

inline void *Counted(void *block)
{
    return Counting() ? CountedSlow(block) : block;
}

inline void Uncount(void *block)
{
    if (Counting())
        g_inUse.fetch_sub(BlockSize(block), std::memory_order_relaxed);
}

} // namespace

extern "C" {

void *malloc(size_t size)
{
    return Counted(__libc_malloc(size));
}

void *calloc(size_t count, size_t size)
{
    return Counted(__libc_calloc(count, size));
}

void *realloc(void *block, size_t size)
{
    const int64_t before = BlockSize(block);
    void *moved = __libc_realloc(block, size);
    // A failed realloc leaves the block as it was; realloc(block, 0) frees it.
    if (moved || size == 0) {
        g_inUse.fetch_sub(before, std::memory_order_relaxed);
        Counted(moved);
    }
    return moved;
}

void free(void *block)
{
    Uncount(block);
    __libc_free(block);
}

void *memalign(size_t alignment, size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void **block, size_t alignment, size_t size)
{
    void *aligned = memalign(alignment, size);
    if (!aligned)
        return ENOMEM;
    *block = aligned;
    return 0;
}

void *valloc(size_t size)
{
    return memalign(size_t(getpagesize()), size);
}

void *pvalloc(size_t size)
{
    const auto page = size_t(getpagesize());
    return memalign(page, (size + page - 1) / page * page);
}

} // extern "C"

namespace HeapPeak {

void Count(bool on)
{
    g_counting.store(on, std::memory_order_relaxed);
}

void Reset()
{
    g_peak.store(g_inUse.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

int64_t InUse()
{
    return g_inUse.load(std::memory_order_relaxed);
}

int64_t Peak()
{
    return g_peak.load(std::memory_order_relaxed);
}

} // namespace HeapPeak
