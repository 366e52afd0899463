#pragma once

#include <atomic>
#include <mutex>
#include <thread>

/** A mutex that a thread may lock again while it holds it: the inner lock returns at once, and
    the mutex is released by the unlock that matches the outermost lock.
*/
class AAX_CMutex
{
public:
    AAX_CMutex() = default;
    ~AAX_CMutex() = default;

    /** Waits for the mutex and returns true; returns false at once when the calling thread holds
        it already.
    */
    bool Lock();
    /** Releases the mutex when the calling thread holds it; otherwise does nothing. */
    void Unlock();
    /** Takes the mutex only when no thread holds it. */
    bool Try_Lock();

    AAX_CMutex (const AAX_CMutex&) = delete;
    AAX_CMutex& operator= (const AAX_CMutex&) = delete;

private:
    std::mutex mutex;
    /** Compared by each thread with its own id only. */
    std::atomic<std::thread::id> owner {};
};

/** Holds an AAX_CMutex for a scope; unlocks only when its own lock took the mutex. */
class AAX_StLock_Guard
{
public:
    explicit AAX_StLock_Guard (AAX_CMutex& mutexToHold) : mutex (mutexToHold), locked (mutex.Lock()) {}

    ~AAX_StLock_Guard()
    {
        if (locked)
            mutex.Unlock();
    }

    AAX_StLock_Guard (const AAX_StLock_Guard&) = delete;
    AAX_StLock_Guard& operator= (const AAX_StLock_Guard&) = delete;

private:
    AAX_CMutex& mutex;
    const bool locked;
};
