/*
 * Drives a processor and its editor as a test would see them on screen. Most tests use the
 * EditorTest fixture: `set()` writes a parameter in its own units, `advance()` runs one editor
 * tick per 16 ms of the test's clock, and the probe reads back labels, colours, visibility, meter
 * levels and cached baselines. The EditorSyncAtOpening test and three of the EditorRefresh tests
 * build the editor by hand and stop its timer at once, so what they read is what construction
 * alone produced. The other EditorRefresh tests run the editor in an EditorScene, where updates
 * arrive through delivered processor notifications rather than ticks. EditorTexts calls the
 * editor's static text and colour helpers directly.
 */
#include "EditorScene.h"
#include "EditorTestSupport.h"
#include "SyntheticMouseEvent.h"

using EditorSync = EditorTestSupport::EditorTest;
using namespace ParameterIds;

namespace
{
// Expected button colours: in the table, the first value of each parameter pairs a dark grey fill
// with white text, and every other value pairs light grey with black.
const juce::Colour lightGrey { 0xffe6e7e8 }, darkGrey { 0xff2d2d2d }, white { 0xffffffff }, black { 0xff000000 };
} // namespace

TEST_F (EditorSync, EachLabelShowsItsParameter)
{
    // Each row holds a parameter id, a value in that parameter's units, a member pointer to the
    // probe accessor for the button showing it, and the label and colours expected after one tick.
    const struct
    {
        const char* parameterId;
        float value;
        BarButton& (EditorProbe::*button)() const;
        const char* text;
        juce::Colour fill, textColour;
    } table[] = {
        { limiterButton, 0.0f, &EditorProbe::limiterModeButton, "OFF", darkGrey, white },
        { limiterButton, 1.0f, &EditorProbe::limiterModeButton, "SAFE", lightGrey, black },
        { limiterButton, 2.0f, &EditorProbe::limiterModeButton, "AGGRO", lightGrey, black },
        { channelMode, 0.0f, &EditorProbe::channelModeButton, "STEREO", darkGrey, white },
        { channelMode, 1.0f, &EditorProbe::channelModeButton, "DUAL MONO", lightGrey, black },
        { wetPolarity, 0.0f, &EditorProbe::polarityButton, "PH 0", darkGrey, white },
        { wetPolarity, 1.0f, &EditorProbe::polarityButton, "PH 180", lightGrey, black },
        { filterButton, 0.0f, &EditorProbe::filterPlacementButton, "FILTERS: PRE", darkGrey, white },
        { filterButton, 1.0f, &EditorProbe::filterPlacementButton, "FILTERS: POST", lightGrey, black },
    };

    // Every label is right before the first tick, defaults included.
    EXPECT_EQ (textOf (probe.limiterModeButton()), "OFF");
    // These two checks come before any `set()` or `advance()`, so they show the labels the
    // constructor and fixture left.
    EXPECT_EQ (textOf (probe.filterPlacementButton()), "FILTERS: PRE");

    // Rows run in order on one editor and their state carries over. For example, the limiter is
    // still at 2 ("AGGRO") when the channel-mode rows run.
    for (const auto& row : table)
    {
        set (row.parameterId, row.value);
        // `advance(16)` runs exactly one tick: the loop starts at 0, ticks once, and stops at 16.
        advance (16);
        // Calls the row's accessor through its member pointer, so one loop can check four
        // different buttons.
        const auto& button = (probe.*row.button)();
        EXPECT_EQ (textOf (button), row.text) << row.parameterId << " " << row.value;
        EXPECT_EQ (button.currentFillColour(), row.fill) << row.text;
        EXPECT_EQ (button.currentTextColour(), row.textColour) << row.text;
    }
}

// No fixture and no tick here. The parameters are set before the editor exists, so the editor's
// constructor must read them.
TEST (EditorSyncAtOpening, LabelsFollowParametersSetBeforeTheEditorOpens)
{
    ZelAudioProcessor processor;

    // The values are in parameter units. Each one is converted to the 0..1 range before it is sent
    // as the host would send it.
    for (const auto& [id, value] : { std::pair { limiterButton, 1.0f }, std::pair { filterButton, 1.0f }, std::pair { wetPolarity, 1.0f } })
    {
        auto* parameter = processor.valueTreeState.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    ZelAudioProcessorEditor editor (processor);
    const EditorProbe probe (editor);
    // With the timer stopped right after construction, no timer tick can correct a label before
    // the checks below.
    probe.stopTimer();
    EXPECT_EQ (probe.limiterModeButton().getButtonText(), "SAFE");
    EXPECT_EQ (probe.filterPlacementButton().getButtonText(), "FILTERS: POST");
    EXPECT_EQ (probe.polarityButton().getButtonText(), "PH 180");
}

TEST_F (EditorSync, MonoGreysTheChannelButtonAndStereoBringsItBack)
{
    // Builds a layout with one input bus and one output bus, both of the given channel set.
    const auto layoutOf = [] (const juce::AudioChannelSet& set)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (set);
        layout.outputBuses.add (set);
        return layout;
    };

    auto& button = probe.channelModeButton();
    // Asserted because the processor may refuse a layout. After that, `advance(32)` gives the
    // editor two ticks to see it.
    ASSERT_TRUE (processor.setBusesLayout (layoutOf (juce::AudioChannelSet::mono())));
    advance (32);

    // In mono the channel button reads "MONO", has a translucent dark fill (alpha 0x8c) and grey
    // text, no longer toggles on click, and stops taking clicks itself.
    EXPECT_EQ (button.getButtonText(), "MONO");
    EXPECT_EQ (button.currentFillColour(), juce::Colour (0x8c2d2d2d));
    EXPECT_EQ (button.currentTextColour(), juce::Colour (0xff8e8e8e));
    EXPECT_FALSE (button.getClickingTogglesState());
    bool interceptsSelf = true, interceptsChildren = true;
    button.getInterceptsMouseClicks (interceptsSelf, interceptsChildren);
    EXPECT_FALSE (interceptsSelf);

    // Switching channelMode to dual mono while the layout is mono must leave the "MONO" label in
    // place.
    set (channelMode, 1.0f);
    advance (16);
    EXPECT_EQ (button.getButtonText(), "MONO");

    // Back in stereo, the stored channelMode of 1 shows again as "DUAL MONO", and the button takes
    // clicks again.
    ASSERT_TRUE (processor.setBusesLayout (layoutOf (juce::AudioChannelSet::stereo())));
    advance (32);
    EXPECT_EQ (button.getButtonText(), "DUAL MONO");
    EXPECT_TRUE (button.getClickingTogglesState());
    button.getInterceptsMouseClicks (interceptsSelf, interceptsChildren);
    EXPECT_TRUE (interceptsSelf);
}

TEST_F (EditorSync, ChangedMarkerFollowsTheBaseline)
{
    // The preset display pads the name with one space on each side. A changed tracked parameter
    // adds " * " before the closing space.
    EXPECT_EQ (textOf (probe.presetDisplay()), " Default ");

    set (zelDriveDb, 30.0f);
    advance (16);
    EXPECT_EQ (textOf (probe.presetDisplay()), " Default * ");

    // Returning drive to 18 dB, its default, clears the marker. So the marker compares against the
    // baseline value and does not just record that a parameter was touched.
    set (zelDriveDb, 18.0f);
    advance (16);
    EXPECT_EQ (textOf (probe.presetDisplay()), " Default ");

    // Bypass is no tracked parameter.
    set (bypassOn, 1.0f);
    advance (16);
    EXPECT_EQ (textOf (probe.presetDisplay()), " Default ");
}

TEST_F (EditorSync, BypassHidesTheLightAndFadesTheVeil)
{
    // The veil is a separate component whose visibility and alpha the bypass fade drives. The
    // light is hidden while bypass is on.
    auto& veil = probe.bypassVeil();
    EXPECT_TRUE (probe.light().isVisible());
    EXPECT_FALSE (veil.isVisible());

    // Toggled twice between ticks: nothing to show.
    set (bypassOn, 1.0f);
    // Both writes land before one tick. That tick sees bypass off, which is what it was before, so
    // no fade starts.
    set (bypassOn, 0.0f);
    advance (16);
    EXPECT_TRUE (probe.light().isVisible());
    EXPECT_FALSE (veil.isVisible());

    // The tick that sees the change starts the fade; the next ones run it.
    set (bypassOn, 1.0f);
    advance (16);
    EXPECT_FALSE (probe.light().isVisible());
    EXPECT_TRUE (veil.isVisible());
    // The second tick has run the fade for one step: the alpha is above zero but below 0.2.
    advance (16);
    EXPECT_GT (veil.getAlpha(), 0.0f);
    EXPECT_LT (veil.getAlpha(), 0.2f);

    // 208 ms is 13 more ticks. By then the veil has reached its full alpha of about 0.72.
    advance (208);
    EXPECT_NEAR (veil.getAlpha(), 0.72f, 0.005f);

    set (bypassOn, 0.0f);
    // After two ticks with bypass off, the light is back and the alpha has begun falling from
    // 0.72, but is still above 0.5.
    advance (32);
    EXPECT_TRUE (probe.light().isVisible());
    EXPECT_LT (veil.getAlpha(), 0.7f);
    EXPECT_GT (veil.getAlpha(), 0.5f);

    // 224 ms is 14 more ticks. The fade-out ends with the veil hidden and its alpha at exactly
    // zero.
    advance (224);
    EXPECT_FALSE (veil.isVisible());
    EXPECT_EQ (veil.getAlpha(), 0.0f);
}

TEST_F (EditorSync, MetersFollowTheProcessor)
{
    // Forty blocks of 768 samples at 48 kHz, each followed by one tick. A phase step of 0.0288 rad
    // per sample is about 220 Hz (0.0288 × 48000 / 2π), at amplitude 0.25 on both channels.
    processor.prepareToPlay (48000.0, 768);
    juce::AudioBuffer<float> buffer (2, 768);
    juce::MidiBuffer midi;
    double phase = 0.0;

    for (int block = 0; block < 40; ++block)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i, phase += 0.0288)
            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (channel, i, 0.25f * (float) std::sin (phase));

        processor.processBlock (buffer, midi);
        advance (16);
    }

    // The editor's meters must sit within 0.02 of the processor's atomic levels after the last
    // tick.
    EXPECT_GT (processor.inputMeterLevel.load(), 0.3f);
    EXPECT_NEAR (probe.inputMeter().getLevel(), processor.inputMeterLevel.load(), 0.02f);
    EXPECT_NEAR (probe.outputMeter().getLevel(), processor.outputMeterLevel.load(), 0.02f);
    processor.releaseResources();

    // Silence with no activity: the meters fall to the floor.
    processor.inputMeterLevel = 0.0f;
    processor.outputMeterLevel = 0.0f;
    processor.audioActive = false;
    advance (4000);
    EXPECT_LT (probe.inputMeter().getLevel(), 0.0005f);
    EXPECT_LT (probe.outputMeter().getLevel(), 0.0005f);
}

TEST_F (EditorSync, DelayControlFollowsAutomation)
{
    set (msDelayForPhase, 2.5f);
    // 48 ms is three ticks.
    advance (48);
    EXPECT_FLOAT_EQ (probe.delayControl().getDelayMs(), 2.5f);
}

TEST_F (EditorSync, DoubleClickAndAltClickReturnKnobsToTheirDefaults)
{
    // Each case moves a knob's parameter away from its default, resets it with a double-click or
    // an alt-click, and expects the default back: 18 dB for drive and 0 for the high-pass.
    const struct
    {
        InteractiveSlider& (EditorProbe::*knob)() const;
        const char* parameterId;
        float moved, expected;
        bool altClick;
    } cases[] = {
        { &EditorProbe::driveKnob, zelDriveDb, 30.0f, 18.0f, false },
        { &EditorProbe::driveKnob, zelDriveDb, 3.0f, 18.0f, true },
        { &EditorProbe::hpfKnob, hpfHz, 250.0f, 0.0f, false },
        { &EditorProbe::hpfKnob, hpfHz, 120.0f, 0.0f, true },
    };

    for (const auto& c : cases)
    {
        set (c.parameterId, c.moved);
        auto& knob = (probe.*c.knob)();
        // The centre is in the knob's own coordinates, which the synthetic events below are built
        // in.
        const auto centre = knob.getLocalBounds().getCentre().toFloat();

        if (c.altClick)
        {
            const juce::ModifierKeys alt (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier);
            // The alt-click is a press with alt and the left button held, then a release with only
            // alt, since the button is up on mouse-up.
            knob.mouseDown (mouseEventFor (knob, centre, alt));
            knob.mouseUp (mouseEventFor (knob, centre, juce::ModifierKeys (juce::ModifierKeys::altModifier)));
        }
        else
        {
            // The last argument gives a click count of 2 for a double-click.
            knob.mouseDoubleClick (mouseEventFor (knob, centre, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 2));
        }

        auto* parameter = processor.valueTreeState.getParameter (c.parameterId);
        // Read back in parameter units so the result compares directly with `expected`.
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getValue()), c.expected) << c.parameterId << (c.altClick ? " alt" : "");
    }

    // After the last case the high-pass sits at 0, which its caption shows as "OFF", matching
    // `hpfValueText(0)` below.
    EXPECT_EQ (probe.hpfCaption().valueText(), "OFF");
}

TEST (EditorTexts, FilterKnobsReadOffAtTheirEnds)
{
    const struct
    {
        double value;
        const char *hpf, *lpf;
    } cases[] = {
        { 0.0, "OFF", "0" },     { 9.4, "OFF", "9" },           { 9.5, "10", "10" },         { 10.0, "10", "10" },
        { 200.0, "200", "200" }, { 20000.0, "20000", "20000" }, { 20000.5, "20000", "OFF" }, { 20001.0, "20001", "OFF" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (ZelAudioProcessorEditor::hpfValueText (c.value), c.hpf) << c.value;
        EXPECT_EQ (ZelAudioProcessorEditor::lpfValueText (c.value), c.lpf) << c.value;
    }

    // An enabled toggle gets a pink fill with white text; a disabled one gets dark grey with
    // white.
    EXPECT_EQ (ZelAudioProcessorEditor::toggleColours (true), std::pair (juce::Colour (0xffd368ac), white));
    EXPECT_EQ (ZelAudioProcessorEditor::toggleColours (false), std::pair (darkGrey, white));
}

//==============================================================================
// The window on screen: refreshes after the processor's notifications.

TEST (EditorRefresh, PresetNamesAsDisplayed)
{
    // Preset ids map to shown names. The last segment is shown after an inner slash, a leading or
    // trailing slash leaves the id whole, and whitespace alone falls back to "Default".
    const struct
    {
        juce::String id, shown;
    } cases[] = {
        { "Factory/Crunch", " Crunch " }, { "User/Sub/My Tone", " My Tone " }, { "Crunch", " Crunch " },
        { "/Crunch", " /Crunch " },       { "Crunch/", " Crunch/ " },          { "  ", " Default " },
    };

    EditorScene scene;

    for (const auto& c : cases)
    {
        scene.getProcessor().setSlotPresetName (0, c.id);
        // The refresh comes through the processor's notification and the delivered messages, with
        // no tick involved.
        scene.getProcessor().notifyStateChanged();
        scene.deliverMessages();
        EXPECT_EQ (scene.probe().presetDisplay().getButtonText(), c.shown) << c.id;
    }
}

TEST (EditorRefresh, FollowsAHostStateRestoreWhileOpen)
{
    // The state of another instance: slot B live with a preset, shortcuts off.
    juce::MemoryBlock state;
    {
        ZelAudioProcessor other;
        other.prepareToPlay (48000.0, 512);
        other.selectSlotB();
        auto& library = *other.presetManager;
        ASSERT_TRUE (library.loadPresetFile (library.presetFileForId ("Factory/Rat Parade")));
        other.uiShortcutsEnabled = false;
        other.getStateInformation (state);
        other.releaseResources();
    }

    EditorScene scene;
    auto probe = scene.probe();
    ASSERT_EQ (probe.activeSlot(), 0);
    ASSERT_TRUE (probe.shortcutsButton().getToggleState());

    // The restore happens on the scene's processor while the editor shows slot A with shortcuts
    // on. After the messages are delivered, every one of those must follow the restored state.
    scene.getProcessor().setStateInformation (state.getData(), (int) state.getSize());
    scene.deliverMessages();

    EXPECT_EQ (probe.activeSlot(), 1);
    EXPECT_TRUE (probe.slotB().isSelected());
    EXPECT_FALSE (probe.slotA().isSelected());
    EXPECT_EQ (probe.presetDisplay().getButtonText(), " Rat Parade ");
    EXPECT_FALSE (probe.shortcutsButton().getToggleState());
    EXPECT_EQ (probe.shortcutsButton().currentFillColour(), darkGrey);
}

TEST (EditorRefresh, ANotificationWhileHiddenIsAppliedWhenShown)
{
    EditorScene scene;
    auto& editor = scene.getEditor();
    auto probe = scene.probe();

    // Hiding stops the editor's timer and showing starts it again, as the two checks around here
    // confirm.
    editor.setVisible (false);
    editor.setVisible (true);
    EXPECT_TRUE (probe.isTimerRunning());
    editor.setVisible (false);
    EXPECT_FALSE (probe.isTimerRunning());

    // The preset load and limiter change happen while the editor is hidden. The display keeps
    // showing " Default " even after the messages are delivered.
    ASSERT_TRUE (scene.loadPreset ("Factory/Kick Click"));
    scene.setParameter (limiterButton, 2.0f);
    scene.deliverMessages();
    EXPECT_EQ (probe.presetDisplay().getButtonText(), " Default ");

    // Shown again: the timer runs and labels and name are current at once.
    editor.setVisible (true);
    EXPECT_TRUE (probe.isTimerRunning());
    EXPECT_EQ (probe.presetDisplay().getButtonText(), " Kick Click * ");
    EXPECT_EQ (probe.limiterModeButton().getButtonText(), "AGGRO");
}

// Like the opening test above, but with slot B live and a preset loaded before the editor exists.
TEST (EditorRefresh, SlotBLiveWhenTheEditorOpens)
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.selectSlotB();
    auto& library = *processor.presetManager;
    ASSERT_TRUE (library.loadPresetFile (library.presetFileForId ("Factory/Fat Snare")));

    ZelAudioProcessorEditor editor (processor);
    const EditorProbe probe (editor);
    probe.stopTimer();
    EXPECT_TRUE (probe.slotB().isSelected());
    EXPECT_FALSE (probe.slotA().isSelected());
    EXPECT_EQ (probe.presetDisplay().getButtonText(), " Fat Snare ");
    processor.releaseResources();
}

TEST (EditorRefresh, ASlotWithoutBaselineTakesItsOwnStoredValues)
{
    ZelAudioProcessor processor;
    auto* drive = processor.valueTreeState.getParameter (zelDriveDb);
    ASSERT_NE (drive, nullptr);

    // Slot B holds drive 30 dB while the live slot A is back at the default,
    // and the processor keeps no baseline for B.
    juce::MemoryBlock stateB;
    // Slot A's state is captured with drive at 30 dB and stored into slot B. Then slot A's drive
    // goes back to its default.
    drive->setValueNotifyingHost (drive->convertTo0to1 (30.0f));
    ASSERT_TRUE (processor.readSlotState (0, stateB));
    drive->setValueNotifyingHost (drive->getDefaultValue());
    ASSERT_TRUE (processor.writeSlotState (1, stateB));
    processor.setSlotMetadata (1, "Factory/Default", false, false, {});

    ZelAudioProcessorEditor editor (processor);
    const EditorProbe probe (editor);
    probe.stopTimer();

    int driveIndex = 0;

    // Finds drive's index among the tracked parameters by linear search. The assert below stops
    // the test if drive is not tracked.
    while (driveIndex < numTracked && juce::String (tracked[(size_t) driveIndex]) != zelDriveDb)
        ++driveIndex;

    ASSERT_LT (driveIndex, numTracked);
    ASSERT_TRUE (probe.cachedHasBaseline (1));
    // With no stored baseline, slot B's cached baseline is its own stored value (30 dB as 0..1),
    // while slot A keeps the default.
    EXPECT_NEAR (probe.cachedBaseline (1, driveIndex), drive->convertTo0to1 (30.0f), 1.0e-6f);
    EXPECT_NEAR (probe.cachedBaseline (0, driveIndex), drive->getDefaultValue(), 1.0e-6f);
}
