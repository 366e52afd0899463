#pragma once

#include "HostRunLoop.h"

#include <X11/Xlib.h>

/** The frame of one view in a host window: it resizes the window when the view asks, and hands the
    view the host's run loop. The host owns it and keeps it until the view has been removed. */
class HostPlugFrame final : public Steinberg::IPlugFrame
{
public:
    HostPlugFrame (HostRunLoop& loop, Display* xDisplay, Window hostWindow) : runLoop (loop), display (xDisplay), window (hostWindow) {}

    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID queriedIid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    HostRunLoop& runLoop;
    Display* display;
    Window window;
};
