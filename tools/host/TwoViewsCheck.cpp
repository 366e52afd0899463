#include "TwoViewsCheck.h"

#include "HostComponentHandler.h"
#include "HostPlugFrame.h"
#include "HostRunLoop.h"
#include "Vst3Instance.h"
#include "Vst3Module.h"
#include "XHostWindows.h"
#include "XPointer.h"

#include <iostream>

using namespace Steinberg;
using namespace std::chrono_literals;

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

    /** Unmaps the host window, as a host hides a plug-in's window whose view it keeps. */
    void hide() const
    {
        XUnmapWindow (display, window);
        XSync (display, False);
    }

    void show() const
    {
        XMapRaised (display, window);
        XSync (display, False);
    }

private:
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
    // The X server's own pointer: the views see its presses and releases as a user's, and the
    // plug-in, asking the server, finds the buttons it holds.
    XTestPointer pointer (display);

    if (! pointer.isAvailable())
        return "the display has no X test extension to move its pointer with";

    const auto serve = [&] (std::chrono::milliseconds time) { runLoop.runUntil ([] { return false; }, time); };

    const auto settle = [&]
    {
        // The view has painted what it had to once its picture holds still for 50 ms.
        auto last = kept.picture();

        for (int i = 0; i < 40; ++i)
        {
            serve (50ms);
            auto now = kept.picture();

            if (now == last)
                return;

            last = std::move (now);
        }
    };

    const auto clickOnSettings = [&]
    {
        pointer.moveTo (kept.viewWindow(), settingsButtonX, settingsButtonY);
        settle();
        const auto before = kept.picture();
        pointer.click();
        int changed = 0;
        runLoop.runUntil (
            [&]
            {
                changed = pixelsChanged (before, kept.picture());
                return changed > panelPixels;
            },
            3s);
        return changed;
    };

    const auto pressAndDragDrive = [&]
    {
        const auto begun = handler.gesturesBegun(), written = handler.writes();
        pointer.moveTo (kept.viewWindow(), driveKnobX, driveKnobY);
        pointer.press();

        for (int step = 1; step <= 4; ++step)
            pointer.moveTo (kept.viewWindow(), driveKnobX, driveKnobY + 10 * step);

        if (! runLoop.runUntil ([&] { return handler.gesturesBegun() > begun && handler.writes() > written; }))
            failures.add ("a drag on the Drive knob began no gesture and wrote nothing");

        // Some of the editor's ticks later, the drag whose button is held goes on.
        serve (100ms);

        if (handler.openGestures() == "none")
            failures.add ("a drag on the Drive knob whose button is held ended by itself");
    };

    if (const auto changed = clickOnSettings(); changed > panelPixels)
        std::cout << "views: " << keptName << " view answered a click on + (" << changed << " pixels changed)\n";
    else
        failures.add ("the " + keptName + " view did not answer a click on + (" + juce::String (changed) + " pixels changed)");

    // Made, shown, removed and clicked on, the editors have written nothing by themselves.
    std::cout << "views: values written " << handler.writes() << ", gestures open " << handler.openGestures() << "\n";

    // The host hides the window while the Drive knob is held, and keeps the view; the button goes
    // up where the X server tells another window of the release.
    pressAndDragDrive();
    kept.hide();
    pointer.park();
    pointer.release();
    runLoop.runUntil ([&] { return handler.openGestures() == "none"; }, 2s);
    std::cout << "views: " << keptName << " view hidden mid-drag, button released elsewhere, gestures open " << handler.openGestures()
              << "\n";

    // Shown again, the pointer crosses the knob with no button held, then clicks "+".
    kept.show();
    runLoop.runUntil ([&] { return kept.colours() > 2; });
    settle();
    const auto writtenBefore = handler.writes();

    for (int step = 0; step <= 6; ++step)
        pointer.moveTo (kept.viewWindow(), driveKnobX + 12 * step, driveKnobY + 12 * step);

    const auto changed = clickOnSettings();
    std::cout << "views: pointer moved over the Drive knob with no button held, then a click on +: values written "
              << handler.writes() - writtenBefore << ", gestures open " << handler.openGestures() << "\n";

    if (changed > panelPixels)
        std::cout << "views: first click after the hidden drag answered on + (" << changed << " pixels changed)\n";
    else
        failures.add ("the first click after the hidden drag was no click on + (" + juce::String (changed) + " pixels changed)");

    // The host closes the window while the Drive knob is held: the gesture ends with the view.
    pressAndDragDrive();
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
