/*
 * Opens the instance's view inside an X11 window the host creates, checks that the view paints
 * there and then leaves again, and returns an error text, which is empty on success. The session
 * creates the GUI object, which is initialised with the instance host's unknown and given a
 * HostViewContainer around the X window. Each wait is a pumpUntil loop that runs the module's
 * message dispatch, calls XSync and checks a condition. Teardown runs in order: the container is
 * cleared, the view is uninitialised and released, and messages are pumped once more while the
 * container still exists; only then do the window and display go.
 */
#include "HostView.h"

#include "XErrorTolerance.h"
#include "XHostWindows.h"

#include <AAX_UIDs.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace
{
/** Pumps the module's messages until the condition holds or a few seconds have passed. */
template <typename Condition>
bool pumpUntil (PluginModule& module, Display* display, Condition&& condition)
{
    // The deadline is ten seconds from the call and is checked before each round, so a condition
    // that never holds costs about ten seconds and returns false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);

    while (std::chrono::steady_clock::now() < deadline)
    {
        module.pumpMessages();
        // XSync sends all pending requests and waits until the server has handled them, so the
        // window tree the condition reads shows what the view has just done.
        XSync (display, False);

        // The condition is checked only after a pump, so at least one round of messages runs even
        // when the condition already holds.
        if (condition())
            return true;

        // The 10 ms sleep keeps the loop from spinning between rounds.
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }

    return false;
}
} // namespace

std::string showAndCloseView (EffectInstance& instance)
{
    auto& module = instance.session.module;

    tolerateXErrors();

    // The component is requested as IID_IAAXEffectGUIV2 and the pointer is used as that interface;
    // null means no created object answered it.
    auto* gui =
        static_cast<AAX_IACFEffectGUI_V2*> (instance.session.createComponent (kAAX_ProcPtrID_Create_EffectGUI, IID_IAAXEffectGUIV2));

    if (gui == nullptr)
        return "the GUI creator made no object that answers the view interface";
    // Every failure from here on returns through giveUp, which uninitialises and releases the view
    // before passing on the text, so no early return keeps the GUI object.
    const auto giveUp = [gui] (const std::string& error)
    {
        gui->Uninitialize();
        gui->Release();
        return error;
    };

    // The view gets the host's unknown, and InstanceHost::QueryInterface also hands out the
    // instance's data model through it.
    if (const auto result = gui->Initialize (instance.host.hostUnknown()); result != AAX_SUCCESS)
        return giveUp ("the view's Initialize failed with " + std::to_string (result));

    AAX_Point size;
    // Sizes under one unit are refused because truncating them below would give a zero width or
    // height; for example 0.9 would become 0.
    if (gui->GetViewSize (&size) != AAX_SUCCESS || size.horz < 1.0f || size.vert < 1.0f)
        return giveUp ("the view reports no size");

    const auto width = (int) size.horz, height = (int) size.vert;
    std::cout << "view size: " << width << " x " << height << "\n";

    // nullptr opens the display named by the DISPLAY environment variable.
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return giveUp ("no X display to open the view on (run under xvfb-run)");

    const auto window = createHostWindow (display, 0, 0, width, height);

    std::string error;
    {
        // The container lives in this block so that it outlasts every use the view can make of it,
        // including the last pump after Release.
        HostViewContainer container (window);
        gui->SetViewContainer (static_cast<AAX_IACFViewContainer_V3*> (&container));

        // A library without a symbol table cannot be pumped; there is nothing to wait for.
        const auto canPump = module.pumpMessages();
        Window view = 0;
        int colours = 0;
        // The lambda stores the view window and its colour count on every round, so after the wait
        // they hold the last state seen, which the error texts report. The first child of the host
        // window counts as the view, and it counts as painted only with more than two colours.
        const auto painted = canPump && pumpUntil (module,
                                                   display,
                                                   [&]
                                                   {
                                                       const auto children = childrenOf (display, window);
                                                       view = children.empty() ? 0 : children.front();

                                                       colours = view != 0 ? coloursIn (display, view, width, height) : 0;
                                                       return colours > 2;
                                                   });

        // Causes are checked in order (no pump, no child window, no paint), and only the first one
        // that applies is reported.
        if (! canPump)
            error = "the library has no symbol table in which to find its message dispatch, so the view cannot be pumped";
        else if (view == 0)
            error = "the view attached no window to the host's window";
        else if (! painted)
            error = "the view did not paint itself while its message thread was pumped (" + std::to_string (colours) + " colours)";
        else
            std::cout << "view opened: a child window of the host's window, painted with " << colours << " colours\n";

        gui->SetViewContainer (nullptr);

        // The close check runs only when opening succeeded, so an earlier error is kept; it passes
        // once the host window has no children left.
        if (error.empty() && ! pumpUntil (module, display, [&] { return childrenOf (display, window).empty(); }))
            error = "the view's window stayed after the view was closed";
        else if (error.empty())
            std::cout << "view closed: no window left in the host's window\n";

        // The view gives back no references on its container; the host keeps the container
        // until the view is gone.
        gui->Uninitialize();
        gui->Release();
        // This last pump delivers whatever Uninitialize and Release queued while the container and
        // window still exist.
        module.pumpMessages();
    }

    // The window is destroyed only after the container's block has ended, so the handle the view
    // was given stays valid as long as the view has it.
    XDestroyWindow (display, window);
    XCloseDisplay (display);
    return error;
}
