#pragma once

#include <pluginterfaces/gui/iplugview.h>

#include <chrono>
#include <vector>

/** The host's one run loop, which a Linux VST3 host hands every view through the view's frame.
    It keeps the plug-in's event handlers and timers and serves them on the calling thread when
    asked to; the host owns it, so the plug-in's references do not keep it alive. */
class HostRunLoop final : public Steinberg::Linux::IRunLoop
{
public:
    Steinberg::tresult PLUGIN_API registerEventHandler (Steinberg::Linux::IEventHandler* handler,
                                                        Steinberg::Linux::FileDescriptor fd) override;
    Steinberg::tresult PLUGIN_API unregisterEventHandler (Steinberg::Linux::IEventHandler* handler) override;
    Steinberg::tresult PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler* handler,
                                                 Steinberg::Linux::TimerInterval milliseconds) override;
    Steinberg::tresult PLUGIN_API unregisterTimer (Steinberg::Linux::ITimerHandler* handler) override;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID queriedIid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    /** The file descriptors the plug-in has registered event handlers for, one per registration. */
    int registeredEventHandlers() const noexcept { return (int) eventHandlers.size(); }

    /** Waits at most the given time for a registered descriptor to have input, hands each one
        that has to its handler and fires the timers that are due. */
    void runOnce (std::chrono::milliseconds longestWait);

    /** Runs until the condition holds or the time (ten seconds unless given) has passed; returns
        whether it held. */
    template <typename Condition>
    bool runUntil (Condition&& condition, std::chrono::milliseconds longest = std::chrono::seconds (10))
    {
        const auto deadline = std::chrono::steady_clock::now() + longest;

        while (! condition())
        {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;

            runOnce (std::chrono::milliseconds (10));
        }

        return true;
    }

private:
    struct EventHandler
    {
        Steinberg::Linux::IEventHandler* handler;
        Steinberg::Linux::FileDescriptor fd;
    };

    struct Timer
    {
        Steinberg::Linux::ITimerHandler* handler;
        std::chrono::milliseconds interval;
        std::chrono::steady_clock::time_point due;
    };

    bool isRegistered (const EventHandler& entry) const;
    void fireDueTimers();

    std::vector<EventHandler> eventHandlers;
    std::vector<Timer> timers;
};
