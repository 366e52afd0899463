/*
 * Replaces the global operator new and delete, and outside sanitizer builds also malloc, calloc
 * and realloc, so that each allocation made on a thread between its start() and stop() adds one to
 * that thread's count. Both the flag and the count are thread_local, so allocations on other
 * threads never count. Frees are not counted.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
// These are per thread, so start() on one thread neither resets nor enables counting on another.
thread_local bool counting = false;
thread_local long allocations = 0;

void noteAllocation() noexcept
{
    if (counting)
        ++allocations;
}

void* allocate (std::size_t size)
{
    noteAllocation();

    // A zero-byte request is raised to one byte because malloc(0) may return null, which would
    // otherwise throw bad_alloc for a valid request.
    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

namespace AllocationCounter
{
void start() noexcept
{
    allocations = 0;
    counting = true;
}

long stop() noexcept
{
    counting = false;
    return allocations;
}
} // namespace AllocationCounter

// The delete forms release with free because allocate() got the memory from malloc. The sized
// forms ignore the size.
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

#if ! defined(__SANITIZE_ADDRESS__) && ! defined(__SANITIZE_THREAD__)
// JUCE's buffers and memory blocks use malloc directly, so count that too.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_calloc (std::size_t, std::size_t);
extern "C" void* __libc_realloc (void*, std::size_t);

extern "C" void* malloc (std::size_t size)
{
    noteAllocation();
    // Calling glibc's underlying entry point keeps this replacement from calling itself.
    return __libc_malloc (size);
}

extern "C" void* calloc (std::size_t count, std::size_t size)
{
    noteAllocation();
    return __libc_calloc (count, size);
}

extern "C" void* realloc (void* p, std::size_t size)
{
    // Every realloc counts as one, whether it grows, shrinks or gets a null pointer.
    noteAllocation();
    return __libc_realloc (p, size);
}
#endif
