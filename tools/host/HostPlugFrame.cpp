/*
 * Resizes the host window when the view asks and then tells the view its new size; interface
 * queries the frame does not answer go on to the host's run loop.
 */
#include "HostPlugFrame.h"

using namespace Steinberg;

tresult PLUGIN_API HostPlugFrame::resizeView (IPlugView* view, ViewRect* newSize)
{
    if (view == nullptr || newSize == nullptr || newSize->getWidth() < 1 || newSize->getHeight() < 1)
        return kInvalidArgument;

    XResizeWindow (display, window, (unsigned int) newSize->getWidth(), (unsigned int) newSize->getHeight());
    // Flushes the resize so the window already has its new size when the view's onSize runs.
    XSync (display, False);
    return view->onSize (newSize);
}

tresult PLUGIN_API HostPlugFrame::queryInterface (const TUID queriedIid, void** object)
{
    if (FUnknownPrivate::iidEqual (queriedIid, FUnknown::iid) || FUnknownPrivate::iidEqual (queriedIid, IPlugFrame::iid))
    {
        *object = static_cast<IPlugFrame*> (this);
        return kResultOk;
    }

    return runLoop.queryInterface (queriedIid, object);
}
