// Lives through one host session the way a plug-in does: JUCE starts, the
// processor is made, its editor opens in a window, paints and closes, the
// processor goes, JUCE shuts down and the process ends. Whatever the
// framework's debug checks say on the way (failed assertions, and the leak
// detector's reports at exit) is printed on stderr for the test that runs it.

#include "EditorProbe.h"
#include "XErrorTolerance.h"
#include "ZelAudioProcessorEditor.h"
#include "support/HostThread.h"
#include "support/ScopedTempHome.h"

#include <iostream>

namespace
{
void runMessageLoopFor (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

/** The panels, both call-outs and a dialog open, so the editor closes over all of them. */
void openEverything (ZelAudioProcessorEditor& editor)
{
    EditorProbe probe (editor);
    probe.showPanels (true, true);
    probe.openPresetBrowser();
    runMessageLoopFor (100);
    probe.openStateMenu (0);
    runMessageLoopFor (100);
    probe.showSavePresetDialog();
}

int runSession (bool everythingOpen, bool closedOnHostThread)
{
    ZelAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto* zelEditor = dynamic_cast<ZelAudioProcessorEditor*> (editor.get());

    if (zelEditor == nullptr)
    {
        std::cerr << "no editor" << std::endl;
        return 1;
    }

    editor->setVisible (true);
    editor->addToDesktop (0);
    runMessageLoopFor (200);

    if (everythingOpen)
        openEverything (*zelEditor);

    runMessageLoopFor (200);
    processor.editorBeingDeleted (editor.get());

    if (closedOnHostThread)
        // As a VST3 host on Linux may close the view, off the framework's message thread.
        runOnHostThread ([&editor] { editor.reset(); });
    else
        editor.reset();

    // The host keeps running for a moment: whatever the editor left behind
    // (call-outs being dismissed, posted and delayed calls) runs now.
    runMessageLoopFor (400);
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::StringArray options (argv + 1, argc - 1);

    for (const auto& option : options)
    {
        if (option != "--everything-open" && option != "--closed-on-host-thread")
        {
            std::cerr << "usage: zel_editor_session_probe [--everything-open] [--closed-on-host-thread]" << std::endl;
            return 2;
        }
    }

    const ScopedTempHome home;
    int result = 0;

    {
        const juce::ScopedJuceInitialiser_GUI juce;
        tolerateXErrors();
        result = runSession (options.contains ("--everything-open"), options.contains ("--closed-on-host-thread"));
    }

#if JUCE_DEBUG
    std::cout << "debug checks on" << std::endl;
#endif
    std::cout << "session ended" << std::endl;
    return result;
}
