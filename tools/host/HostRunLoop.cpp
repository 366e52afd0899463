/*
 * Keeps the event handlers and timers a plug-in registers and serves them on the caller's thread
 * whenever runOnce is called. runOnce polls every registered descriptor for at most the given
 * time, shortened to the nearest timer, then hands ready descriptors to their handlers and fires
 * due timers. Handlers may register or unregister during those calls, so both passes work from a
 * snapshot and recheck registration before each call.
 */
#include "HostRunLoop.h"

#include <poll.h>

#include <algorithm>

using namespace Steinberg;

tresult PLUGIN_API HostRunLoop::registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd)
{
    // The same handler may register more than once; each entry is polled on its own.
    if (handler == nullptr || fd < 0)
        return kInvalidArgument;

    eventHandlers.push_back ({ handler, fd });
    return kResultTrue;
}

tresult PLUGIN_API HostRunLoop::unregisterEventHandler (Linux::IEventHandler* handler)
{
    const auto before = eventHandlers.size();
    eventHandlers.erase (std::remove_if (eventHandlers.begin(),
                                         eventHandlers.end(),
                                         [handler] (const EventHandler& entry) { return entry.handler == handler; }),
                         eventHandlers.end());
    // Every entry of this handler goes, whatever its descriptor; kInvalidArgument means it had
    // none.
    return eventHandlers.size() < before ? kResultTrue : kInvalidArgument;
}

tresult PLUGIN_API HostRunLoop::registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds)
{
    if (handler == nullptr || milliseconds == 0)
        return kInvalidArgument;

    // The first call is due one interval after registering, e.g. 16 ms from now for 16.
    const std::chrono::milliseconds interval ((std::chrono::milliseconds::rep) milliseconds);
    timers.push_back ({ handler, interval, std::chrono::steady_clock::now() + interval });
    return kResultTrue;
}

tresult PLUGIN_API HostRunLoop::unregisterTimer (Linux::ITimerHandler* handler)
{
    const auto before = timers.size();
    timers.erase (std::remove_if (timers.begin(), timers.end(), [handler] (const Timer& timer) { return timer.handler == handler; }),
                  timers.end());
    return timers.size() < before ? kResultTrue : kInvalidArgument;
}

tresult PLUGIN_API HostRunLoop::queryInterface (const TUID queriedIid, void** object)
{
    if (FUnknownPrivate::iidEqual (queriedIid, FUnknown::iid) || FUnknownPrivate::iidEqual (queriedIid, Linux::IRunLoop::iid))
    {
        *object = this;
        return kResultOk;
    }

    *object = nullptr;
    return kNoInterface;
}

void HostRunLoop::runOnce (std::chrono::milliseconds longestWait)
{
    auto wait = longestWait;

    // With a 10 ms limit and a timer due in 3 ms, poll waits only 3 ms.
    for (const auto& timer : timers)
        wait = std::min (wait, std::chrono::duration_cast<std::chrono::milliseconds> (timer.due - std::chrono::steady_clock::now()));

    // The handlers may register and unregister while they run, so the loop serves what was
    // registered when it started waiting, as long as it still is.
    const auto waitingFor = eventHandlers;
    std::vector<pollfd> descriptors;

    for (const auto& entry : waitingFor)
        descriptors.push_back ({ entry.fd, POLLIN, 0 });

    // An overdue timer makes the wait negative; it is clamped to zero so poll returns at once. Any
    // returned event, hang-up or error included, reaches the handler.
    if (::poll (descriptors.data(), descriptors.size(), (int) std::max (wait.count(), (decltype (wait.count())) 0)) > 0)
        for (size_t i = 0; i < descriptors.size(); ++i)
            if (descriptors[i].revents != 0 && isRegistered (waitingFor[i]))
                waitingFor[i].handler->onFDIsSet (waitingFor[i].fd);

    fireDueTimers();
}

bool HostRunLoop::isRegistered (const EventHandler& entry) const
{
    // An entry counts only while the same handler is still registered with the same descriptor.
    return std::any_of (eventHandlers.begin(),
                        eventHandlers.end(),
                        [&entry] (const EventHandler& other) { return other.handler == entry.handler && other.fd == entry.fd; });
}

void HostRunLoop::fireDueTimers()
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<Linux::ITimerHandler*> due;

    for (auto& timer : timers)
    {
        if (timer.due <= now)
        {
            // Rescheduled from now, not from the missed time, so a late loop fires a timer once
            // instead of catching up.
            timer.due = now + timer.interval;
            due.push_back (timer.handler);
        }
    }

    // Collected first and rechecked here, since an earlier onTimer may unregister a later timer.
    for (auto* handler : due)
        if (std::any_of (timers.begin(), timers.end(), [handler] (const Timer& timer) { return timer.handler == handler; }))
            handler->onTimer();
}
