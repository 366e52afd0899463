#include "TwoViewsCheck.h"

#include "HostComponentHandler.h"
#include "HostPlugFrame.h"
#include "HostRunLoop.h"
#include "Vst3Instance.h"
#include "Vst3Module.h"
#include "XHostWindows.h"

#include <iostream>

using namespace Steinberg;

namespace
{
// The centre of the editor's "+" button, which opens its settings panel over the pedal.
constexpr int settingsButtonX = 479, settingsButtonY = 32;

// The centre of the Drive knob, which the settings panel leaves uncovered.
constexpr int driveKnobX = 190, driveKnobY = 143;

// The panel covers far more of the editor than the button's own label and hover light.
constexpr int panelPixels = 4000;

/** A view attached to a host window of its own; removed and its window gone when destroyed. */
class HostedView
{
public:
    HostedView (IPtr<IPlugView> viewToHost, HostRunLoop& runLoop, Display* xDisplay, int x, const ViewRect& size) :
        view (std::move (viewToHost)), display (xDisplay), width (size.getWidth()), height (size.getHeight()),
        window (createHostWindow (display, x, 0, width, height)), frame (runLoop, display, window)
    {
        view->setFrame (&frame);
        attached = view->attached (reinterpret_cast<void*> (window), kPlatformTypeX11EmbedWindowID) == kResultTrue;
    }

    ~HostedView()
    {
        if (attached)
            view->removed();

        view->setFrame (nullptr);
        view = nullptr;
        XDestroyWindow (display, window);
        XSync (display, False);
    }

    bool isAttached() const noexcept { return attached; }

    /** The window the view put into the host's window, or 0. */
    Window viewWindow() const
    {
        const auto children = childrenOf (display, window);
        return children.empty() ? 0 : children.front();
    }

    std::vector<unsigned long> picture() const { return pictureOf (display, viewWindow(), width, height); }
    int colours() const { return coloursIn (display, viewWindow(), width, height); }

    /** Puts the host window above any other, whose picture would otherwise show where they overlap. */
    void raise() const
    {
        XRaiseWindow (display, window);
        XSync (display, False);
    }

    /** A left click at a point of the view, sent to its window through the X server. */
    void click (int x, int y) const
    {
        sendPointerEvent (ButtonPress, x, y, 0);
        sendPointerEvent (ButtonRelease, x, y, Button1Mask);
    }

    /** A left button pressed at a point of the view and moved down by the given steps, held. */
    void pressAndDrag (int x, int y, int stepY, int steps) const
    {
        sendPointerEvent (ButtonPress, x, y, 0);

        for (int step = 1; step <= steps; ++step)
            sendPointerEvent (MotionNotify, x, y + stepY * step, Button1Mask);
    }

private:
    void sendPointerEvent (int type, int x, int y, unsigned int state) const
    {
        XEvent event {};
        const auto fill = [&] (auto& pointer)
        {
            pointer.type = type;
            pointer.display = display;
            pointer.window = viewWindow();
            pointer.root = DefaultRootWindow (display);
            pointer.time = CurrentTime;
            pointer.x = x;
            pointer.y = y;
            pointer.state = state;
            pointer.same_screen = True;
        };

        if (type == MotionNotify)
        {
            fill (event.xmotion);
        }
        else
        {
            fill (event.xbutton);
            event.xbutton.button = Button1;
        }

        const auto mask = type == MotionNotify ? PointerMotionMask : type == ButtonPress ? ButtonPressMask : ButtonReleaseMask;
        XSendEvent (display, event.xany.window, True, mask, &event);
        XSync (display, False);
    }

    IPtr<IPlugView> view;
    Display* display;
    int width, height;
    Window window;
    HostPlugFrame frame;
    bool attached = false;
};

/** A picture that cannot be read shows no change. */
int pixelsChanged (const std::vector<unsigned long>& before, const std::vector<unsigned long>& after)
{
    if (before.size() != after.size())
        return 0;

    int changed = 0;

    for (size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i] ? 1 : 0;

    return changed;
}

juce::String checkOnDisplay (Display* display, const juce::File& bundle, bool removeFirst)
{
    Vst3Module module;

    if (auto error = module.open (bundle); error.isNotEmpty())
        return error;

    HostRunLoop runLoop;
    HostComponentHandler handler;
    std::unique_ptr<Vst3Instance> instances[2];
    std::unique_ptr<HostedView> views[2];

    for (int i = 0; i < 2; ++i)
    {
        juce::String error;
        instances[i] = Vst3Instance::create (*module.getFactory(), handler, error);

        if (instances[i] == nullptr)
            return error;

        auto view = instances[i]->createEditorView();
        ViewRect size;

        if (view == nullptr || view->isPlatformTypeSupported (kPlatformTypeX11EmbedWindowID) != kResultTrue ||
            view->getSize (&size) != kResultOk || size.getWidth() < 1 || size.getHeight() < 1)
            return "the plug-in made no editor view of a size for an X11 window";

        views[i] = std::make_unique<HostedView> (view, runLoop, display, i * (size.getWidth() + 16), size);

        if (! views[i]->isAttached())
            return "the editor view did not attach to the host's window";
    }

    if (! runLoop.runUntil ([&] { return views[0]->colours() > 2 && views[1]->colours() > 2; }))
        return "the two views did not paint themselves while the host's run loop served the plug-in";

    std::cout << "views: two attached to one run loop, " << runLoop.registeredEventHandlers() << " event handlers registered\n";

    const auto removed = removeFirst ? 0 : 1;
    const juce::String removedName (removeFirst ? "first" : "second"), keptName (removeFirst ? "second" : "first");
    views[removed].reset();
    juce::StringArray failures;

    const auto handlersLeft = runLoop.registeredEventHandlers();
    std::cout << "views: " << removedName << " view removed, " << handlersLeft << " event handlers left registered\n";

    if (handlersLeft == 0)
        failures.add ("the plug-in left no event handler on the host's run loop once the " + removedName + " view was removed");

    const auto& kept = *views[1 - removed];
    kept.raise();
    const auto before = kept.picture();
    kept.click (settingsButtonX, settingsButtonY);

    int changed = 0;
    const auto answered = runLoop.runUntil (
        [&]
        {
            changed = pixelsChanged (before, kept.picture());
            return changed > panelPixels;
        });

    if (answered)
        std::cout << "views: " << keptName << " view answered a click on + (" << changed << " pixels changed)\n";
    else
        failures.add ("the " + keptName + " view did not answer a click on + (" + juce::String (changed) + " pixels changed)");

    // Made, shown, removed and clicked on, the editors have written nothing by themselves.
    std::cout << "views: values written " << handler.writes() << ", gestures open " << handler.openGestures() << "\n";

    // The host closes the window while the Drive knob is held: the gesture ends with the view.
    kept.pressAndDrag (driveKnobX, driveKnobY, 10, 4);

    if (! runLoop.runUntil ([&] { return handler.gesturesBegun() > 0 && handler.writes() > 0; }))
        failures.add ("a drag on the Drive knob began no gesture and wrote nothing");

    views[1 - removed].reset();
    std::cout << "views: " << keptName << " view removed mid-drag, gestures open " << handler.openGestures() << "\n";

    return failures.joinIntoString ("\n");
}
} // namespace

juce::String checkTwoViews (const juce::File& bundle, bool removeFirst)
{
    std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), &XCloseDisplay);

    if (display == nullptr)
        return "no display to open the editors on (run under xvfb-run)";

    return checkOnDisplay (display.get(), bundle, removeFirst);
}
