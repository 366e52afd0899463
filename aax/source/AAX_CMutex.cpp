/*
 * Wraps a plain mutex and records the owning thread: a second Lock from the owner returns false at
 * once instead of blocking, and Unlock from any other thread is ignored.
 */
#include "AAX_CMutex.h"

bool AAX_CMutex::Lock()
{
    const auto caller = std::this_thread::get_id();

    if (owner.load() == caller)
        return false;

    mutex.lock();
    owner.store (caller);
    return true;
}

void AAX_CMutex::Unlock()
{
    if (owner.load() != std::this_thread::get_id())
        return;

    owner.store (std::thread::id {});
    mutex.unlock();
}

bool AAX_CMutex::Try_Lock()
{
    if (owner.load() == std::this_thread::get_id() || ! mutex.try_lock())
        return false;

    owner.store (std::this_thread::get_id());
    return true;
}
