#pragma once

#include "EditorProbe.h"
#include "ZelAudioProcessorEditor.h"

#include <functional>
#include <memory>
#include <vector>

/** A real processor with its editor open in a window of its own, driven by a
    clock of the scene's: the editor's timer is stopped and every tick is
    given its time, so a scene looks the same on every run. Needs a display
    (xvfb-run without one) and the message thread. */
class EditorScene
{
public:
    /** Mono (1 in, 1 out) or stereo buses. */
    explicit EditorScene (int channels = 2);
    ~EditorScene();

    ZelAudioProcessor& getProcessor() noexcept { return processor; }
    ZelAudioProcessorEditor& getEditor() noexcept { return *editor; }
    EditorProbe probe() { return EditorProbe (*editor); }

    /** Sets a parameter in its own units, as the host does. */
    void setParameter (const char* parameterId, float value);

    /** Ticks the editor every 16 ms of the scene's clock for the given time. */
    void advance (int milliseconds);

    /** Runs the message loop briefly, so posted notifications and refreshes arrive. */
    void deliverMessages();

    /** Processes a sine of the given level through the processor for the
        given time, in 16 ms blocks, ticking the editor after each. */
    void playSine (float levelDb, int milliseconds);

    /** Loads a preset into the live slot through the preset library. */
    bool loadPreset (const juce::String& presetId);

    juce::Image render (float scale);

private:
    ZelAudioProcessor processor;
    std::unique_ptr<ZelAudioProcessorEditor> editor;
    juce::uint32 nowMs = 0;
    bool prepared = false;
    double phase = 0.0;

    JUCE_DECLARE_NON_COPYABLE (EditorScene)
};

/** One state of the window for the screenshot program. */
struct EditorShot
{
    juce::String name;
    int channels;
    std::function<void (EditorScene&)> prepare;
};

/** Every state the screenshot program writes. */
const std::vector<EditorShot>& editorShots();

/** The pedal with its knobs and faders away from their defaults and its
    meters moving, as the gallery shows it. */
void preparePedalForGallery (EditorScene& scene);
