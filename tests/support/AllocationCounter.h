#pragma once

/** Counts heap allocations made on the calling thread. Linking
    AllocationCounter.cpp replaces the global allocation functions, so it goes
    only into test executables that want that. Under AddressSanitizer or
    ThreadSanitizer only operator new is counted, since they own malloc. */
namespace AllocationCounter
{
void start() noexcept;

/** Stops counting and returns what was counted since start(). */
long stop() noexcept;

template <typename Function>
long countWhile (Function&& function)
{
    start();
    function();
    return stop();
}
} // namespace AllocationCounter
