/*
 * Builds the plug-in window: knobs, faders, meters and switches bound to parameters, a settings
 * panel and an info panel, a preset bar with A/B slot buttons, and call-out boxes for the preset
 * browser and the slot state menu. A 16 ms timer drives tick, which delivers missed mouse
 * releases, steps the animations and polls parameters and slot flags, redrawing only what changed.
 * A change broadcast from the processor becomes an async update that reloads slot names, baselines
 * and the shortcuts switch. Each slot's preset name, dirty flag and baseline are cached here and
 * refreshed from the processor after every load, copy, paste or reset. Embedded dialogs sit on a
 * stack whose top stays in front with the focus, and teardown detaches everything on the message
 * thread or posts the deletion there.
 */
#include "ZelAudioProcessorEditor.h"

#include "EmbeddedDialog.h"
#include "EmbeddedImage.h"
#include "KitColours.h"
#include "MorvaneWhiteSmallKnobVectorLNF.h"
#include "MrvStateMenu.h"
#include "StateClipboard.h"
#include "processor/HostStateDocument.h"
#include "processor/MessageThread.h"
#include "processor/NumberText.h"
#include "processor/ParameterState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace
{
// The timer period, which is also the smallest gap between runs of the slow part of tick.
constexpr int timerIntervalMs = 16;
constexpr int faderThumbSize = 16;
constexpr int faderLabelHeight = 60;
constexpr int topBarHeight = 64;
// Fade time of the call-out boxes, both in and out.
constexpr int calloutFadeMs = 150;
constexpr int panelFadeMs = 200;
// Peak alpha of the white flash over a bar button the user clicked.
constexpr float clickFlashAlpha = 0.4f;

// The preset browser hangs below the preset bar, 80 px left of "<".
constexpr int browserWidth = 406;
constexpr int browserLeftOfPrevious = 80;
constexpr int browserGapBelowDisplay = 6;
// How long after the browser closes a press on the display is not allowed to reopen it.
constexpr juce::uint32 browserReopenGuardMs = 220;

const char* const manualPageUrl = "https://morvane.com/zel/manual";
const char* const homePageUrl = "https://morvane.com";

/** Maps keys to the editor's commands while the shortcuts may act. */
class InfoKeyListener : public juce::KeyListener
{
public:
    explicit InfoKeyListener (ZelAudioProcessorEditor& owner) : editor (&owner) {}

    // The key is handled only while the editor exists and shortcutsMayAct allows it. Returning
    // false lets the key travel on to other listeners.
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        auto* owner = editor.getComponent();

        if (owner == nullptr || ! owner->shortcutsMayAct())
            return false;

        const auto command = ZelAudioProcessorEditor::shortcutCommandFor (key);

        // 0 means the key maps to no command.
        if (command == 0)
            return false;

        owner->handleCommandMessage (command);
        return true;
    }

private:
    // A safe pointer, so a listener that outlives the editor just declines every key.
    const juce::Component::SafePointer<ZelAudioProcessorEditor> editor;
};

/** A preset file that a load can read: a regular file at a path. */
bool isLoadablePresetFile (const juce::File& file) { return file.getFullPathName().isNotEmpty() && file.existsAsFile(); }

/** A slot's preset id as it is shown and copied: "Factory/Default" when empty. */
juce::String presetIdOrDefault (const juce::String& presetId)
{
    // For example, an empty slot name shows and copies as "Factory/Default".
    return presetId.isNotEmpty() ? presetId : juce::String (PresetOrdering::defaultPresetId);
}

// A normalised value above 0.5 counts as on, and a missing parameter reads as off.
bool isOn (const juce::RangedAudioParameter* parameter) { return parameter != nullptr && parameter->getValue() > 0.5f; }

/** The index of a three-choice parameter, from its choice index when it is
    one, else from its value; 0..2, and 0 when there is no parameter. */
int choiceIndexOf (const juce::RangedAudioParameter* parameter, const juce::AudioParameterChoice* choice)
{
    if (parameter == nullptr)
        return 0;

    // Without a choice parameter the normalised value is mapped back to its range and rounded. For
    // example, 0.5 on a linear 0..2 range gives 1.
    const auto index = choice != nullptr ? choice->getIndex() : juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue()));
    // Clamped, so updateLimiterLabel can always index its three labels.
    return juce::jlimit (0, 2, index);
}

/** The value of the first PARAM node (depth-first) with this id, when it
    reads as a finite number. */
std::optional<double> findParamValue (const juce::ValueTree& tree, const juce::String& parameterId)
{
    // A PARAM node matches on its type and on the exact id text.
    if (tree.hasType (ParameterState::paramType) && tree.getProperty (ParameterState::idProperty).toString() == parameterId)
    {
        // Read without the framework's number parser: the tree may come from outside.
        const auto number = NumberText::read (tree.getProperty (ParameterState::valueProperty));

        // Text that is no number, or that exceeds float's range, is rejected, because callers
        // narrow the value to float.
        if (! number || std::abs (*number) > std::numeric_limits<float>::max())
            return std::nullopt;

        return number;
    }

    // Searches the children depth-first and returns the first match found.
    for (const auto& child : tree)
        if (const auto found = findParamValue (child, parameterId))
            return found;

    return std::nullopt;
}

/** A normalised baseline value: non-finite or negative gives 0, above 1 gives 1, dust gives 0. */
float limitBaselineValue (float value)
{
    // NaN, the infinities and negative values all collapse to 0.
    if (! std::isfinite (value) || value < 0.0f)
        return 0.0f;

    if (value > 1.0f)
        return 1.0f;

    // Here the value already lies in 0..1, so the test only catches tiny positives; for example,
    // 1e-13 becomes 0.
    return std::abs (value) < 1.0e-12f ? 0.0f : value;
}
} // namespace

// Keeps a raw pointer to the processor's preset manager, which may be null; the preset paths check
// it before use.
ZelAudioProcessorEditor::ZelAudioProcessorEditor (ZelAudioProcessor& processorToEdit) :
    juce::AudioProcessorEditor (processorToEdit), audioProcessor (&processorToEdit), presetManager (processorToEdit.presetManager.get())
{
    setLookAndFeel (&dadaLookAndFeel);
    loadAllTypefaces();
    // Runs before any attachment or sync, because the shown flags and syncFromParameters read
    // these pointers.
    cacheParameterPointers();

    audioProcessor->addChangeListener (this);
    setWantsKeyboardFocus (true);
    // A click gives the editor focus, which lets its key listener receive the shortcuts.
    setMouseClickGrabsKeyboardFocus (true);

    keyListener = std::make_unique<InfoKeyListener> (*this);
    addKeyListener (keyListener.get());

    backgroundImage = embeddedImage ("PEDALS_BG_png");
    ledImage = embeddedImage ("ELE_PEDALS_OD_LED_png");
    toggleImage = embeddedImage ("ZOZ_IDARIZ_CMP_TOGGLE_png");

    // Each pedal knob gets the same style, its attachment and a return to the parameter's default
    // on double-click.
    const std::tuple<InteractiveSlider&, std::unique_ptr<SliderAttachment>&, const char*> pedalKnobs[] = {
        { driveKnob, driveAttachment, ParameterIds::zelDriveDb },
        { amountKnob, amountAttachment, ParameterIds::zelAmount },
        { freqKnob, freqAttachment, ParameterIds::zelFreq },
    };

    for (const auto& [knob, attachment, id] : pedalKnobs)
    {
        setupPedalKnob (knob);
        attachment = makeSliderAttachment (id, knob);
        setDoubleClickToParameterDefault (knob, id);
    }

    addAndMakeVisible (inputSlider);
    inputSlider.setThumbSize (faderThumbSize);
    inputGainAttachment = makeSliderAttachment (ParameterIds::inputGain, inputSlider);
    addAndMakeVisible (outputSlider);
    outputSlider.setThumbSize (faderThumbSize);
    outputGainAttachment = makeSliderAttachment (ParameterIds::outputGain, outputSlider);

    addAndMakeVisible (inputMeter);
    addAndMakeVisible (outputMeter);
    // The meters go behind the faders, so each fader's thumb draws over its meter.
    inputMeter.toBehind (&inputSlider);
    outputMeter.toBehind (&outputSlider);
    // The meters read the processor's atomic levels and the editor's copy of the activity flag,
    // which the slow part of tick refreshes.
    inputMeter.setSources ([this] { return audioProcessor->inputMeterLevel.load(); }, [this] { return audioActiveCopy; });
    outputMeter.setSources ([this] { return audioProcessor->outputMeterLevel.load(); }, [this] { return audioActiveCopy; });

    addAndMakeVisible (ledImageComponent);
    ledImageComponent.setImage (ledImage);
    // The LED ignores the mouse, so clicks reach what lies beneath it.
    ledImageComponent.setInterceptsMouseClicks (false, false);

    // Both toggle states show the pressed switch, and only while it is held:
    // the released switch is part of the background.
    addAndMakeVisible (bypassButton);
    // Both images are the same pressed switch; the attachment alone decides the toggle state.
    bypassButton.onImage = toggleImage;
    bypassButton.offImage = toggleImage;
    bypassButton.drawOnlyWhileDown = true;
    bypassAttachment = makeButtonAttachment (ParameterIds::bypassOn, bypassButton);

    // Both panels start hidden and see-through; toggleInfoPanel and setSettingsPanelOpen fade them
    // in.
    for (auto* panel : { &settingsPanel, &infoPanel })
    {
        addAndMakeVisible (*panel);
        panel->setOpaque (false);
        panel->setVisible (false);
    }

    panelToggleHitbox.setName ("morvanePanelToggleHitbox");
    addAndMakeVisible (panelToggleHitbox);
    // An invisible button: it has no text, transparent colours and a look-and-feel owned by the
    // editor, which the destructor removes before freeing it.
    panelToggleHitbox.setButtonText ({});

    for (auto colourId : { juce::TextButton::buttonColourId,
                           juce::TextButton::buttonOnColourId,
                           juce::TextButton::textColourOffId,
                           juce::TextButton::textColourOnId })
        panelToggleHitbox.setColour (colourId, juce::Colours::transparentBlack);

    panelToggleHitbox.setWantsKeyboardFocus (false);
    hitboxLookAndFeel = std::make_unique<MorvaneHitboxLNF>();
    panelToggleHitbox.setLookAndFeel (hitboxLookAndFeel.get());
    panelToggleHitbox.onClick = [this] { toggleInfoPanel(); };

    for (auto* button : { &manualButton, &websiteButton, &shortcutsButton })
    {
        infoPanel.addAndMakeVisible (*button);
        button->addListener (this);
        button->setPillStyle (true);
        button->setAccentHover (true);
        button->setAdaptiveTextColour (true);
        button->repaint();
    }

    shortcutsButton.getProperties().set ("role", "shortcut");
    // Loads the switch's state and colours from the processor's flag before the panel is first
    // shown.
    updateShortcutsToggle();

    setupSettingsPanel();

    setupSmallKnobs();

    settingsPanel.addAndMakeVisible (versionLabel);
    // The version text comes from the host state document, prefixed with the plug-in's short name.
    versionLabel.setText (juce::String ("ZEL v") + HostStateDocument::pluginVersion, juce::dontSendNotification);
    versionLabel.setFont (fontBold (16.0f));
    versionLabel.setColour (juce::Label::textColourId, KitColours::white);
    versionLabel.setJustificationType (juce::Justification::centred);
    versionLabel.setInterceptsMouseClicks (false, false);

    setupTopBar();
    setupOverlays();

    // Both slots are snapshotted from the processor when the window opens. If the live slot's
    // snapshot failed, its name and bookkeeping come from the processor instead.
    snapshotSlotBaseline (0);
    snapshotSlotBaseline (1);

    // activeSlot was set from the processor's live slot by showActiveSlot during setupTopBar.
    if (! cachedSlotHasBaseline[(size_t) activeSlot])
    {
        syncSlotPresetName (activeSlot);
        syncSlotFromProcessor (activeSlot);
    }

    updatePresetDisplay();

    // Seeds the bus counts that tick compares against to spot a layout change.
    busInputChannels = audioProcessor->getChannelCountOfBus (true, 0);
    busOutputChannels = audioProcessor->getChannelCountOfBus (false, 0);
    updateChannelModeLabel();

    // setSize lays everything out through resized before the first parameter sync.
    setSize (512, 528);
    syncFromParameters();

    // Set to now, so the tick just below skips its slow part, and the slow work first runs one
    // interval later.
    lastSlowTick = juce::Time::getMillisecondCounter();
    startTimer (timerIntervalMs);
    // A first tick before the timer fires, so the labels and overlays are current at once.
    tick (juce::Time::getMillisecondCounter());
}

ZelAudioProcessorEditor::~ZelAudioProcessorEditor()
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    const auto onMessageThread = juce::MessageManager::existsAndIsCurrentThread();

    // Set first. Every timer, async, listener and click path checks it, so nothing reaches members
    // that are being torn down.
    closing = true;

    // The global mouse listener is removed only on the message thread; elsewhere only the flag is
    // cleared.
    if (onMessageThread && globalCloserRegistered)
        juce::Desktop::getInstance().removeGlobalMouseListener (&globalMouseCloser);

    globalCloserRegistered = false;
    // The meter sources capture this, so they are cleared on any thread.
    inputMeter.clearSources();
    outputMeter.clearSources();

    if (onMessageThread)
    {
        // Order matters: the timer and pending update stop first, then animations jump to their
        // end, callbacks and listeners are detached before the attachments go, and the call-outs
        // close while their look-and-feel still exists.
        stopTimer();
        cancelPendingUpdate();
        animator.cancelAllAnimations (true);
        disconnectControls();
        destroyAttachments();
        closePresetBrowser();
        closeStateMenu();
        releaseWidgetState();

        // Deleted without a result: their closers find the editor gone.
        for (auto& dialog : dialogStack)
        {
            // Each dialog drops its look-and-feel before it is removed and freed with the stack.
            dialog->setLookAndFeel (nullptr);
            removeChildComponent (dialog.get());
        }

        dialogStack.clear();
    }
    else
    {
        // Components are deleted on the message thread only; the call-outs
        // go away there too.
        auto dialogs = std::make_shared<std::vector<std::unique_ptr<juce::Component>>> (std::move (dialogStack));
        // The moved-from stack is explicitly emptied.
        dialogStack.clear();

        // The boxes are children of this window, and its component still
        // tells them when it goes, after this listener part is gone.
        for (const auto* pointer : { &presetBrowserBox, &stateMenuBox })
            if (auto* box = pointer->get())
                box->removeComponentListener (this);

        if (messageManager != nullptr)
        {
            // The call keeps the boxes' look-and-feel alive until they let go of it.
            juce::MessageManager::callAsync (
                [dialogs,
                 boxes = std::array { juce::Component::SafePointer<juce::CallOutBox> (presetBrowserBox.get()),
                                      juce::Component::SafePointer<juce::CallOutBox> (stateMenuBox.get()) },
                 keep = calloutLookAndFeel]
                {
                    for (const auto& safeBox : boxes)
                    {
                        if (auto* box = safeBox.getComponent())
                        {
                            box->setLookAndFeel (nullptr);
                            box->dismiss();
                        }
                    }

                    dialogs->clear();
                });
        }

        // Cleared here because this thread no longer touches the boxes; the posted call keeps its
        // own safe pointers.
        presetBrowserBox = nullptr;
        stateMenuBox = nullptr;
        // A knob held mid-drag ends its drag as it is destroyed, after its caption.
        clearSmallKnobCallbacks();
        destroyAttachments();
    }

    // Removed on either thread, so the processor stops notifying an editor that is going away.
    audioProcessor->removeChangeListener (this);

    if (keyListener != nullptr)
    {
        if (onMessageThread)
            removeKeyListener (keyListener.get());

        // The listener object is freed on either thread; only the message thread also detaches it
        // from the component.
        keyListener.reset();
    }

    if (onMessageThread)
    {
        // The hitbox drops its look-and-feel before that object is freed, and the editor drops its
        // own last.
        panelToggleHitbox.setLookAndFeel (nullptr);
        hitboxLookAndFeel.reset();
        setLookAndFeel (nullptr);
    }
}

//==============================================================================
// Construction

void ZelAudioProcessorEditor::cacheParameterPointers()
{
    auto& state = audioProcessor->valueTreeState;

    bypassParameter = state.getParameter (ParameterIds::bypassOn);
    filterParameter = state.getParameter (ParameterIds::filterButton);
    polarityParameter = state.getParameter (ParameterIds::wetPolarity);
    channelModeParameter = state.getParameter (ParameterIds::channelMode);
    limiterParameter = state.getParameter (ParameterIds::limiterButton);
    // Null when the limiter is not a choice parameter; choiceIndexOf then works from the raw
    // value.
    limiterChoice = dynamic_cast<juce::AudioParameterChoice*> (state.getParameter (ParameterIds::limiterButton));

    // Indexed in step with ParameterIds::tracked, and an id the state does not know leaves a null
    // entry.
    for (size_t i = 0; i < editorTrackedParameters.size(); ++i)
        editorTrackedParameters[i] = state.getParameter (ParameterIds::tracked[i]);

    // The opposite of every current state, so the first sync applies them all.
    bypassShown = ! isOn (bypassParameter);
    filterShown = ! isOn (filterParameter);
    polarityShown = ! isOn (polarityParameter);
    channelModeShown = ! isOn (channelModeParameter);
}

void ZelAudioProcessorEditor::setupPedalKnob (InteractiveSlider& knob)
{
    addAndMakeVisible (knob);
    setupSmallKnob (knob);
}

void ZelAudioProcessorEditor::setupSmallKnob (InteractiveSlider& knob)
{
    // Knobs never take focus, so keys stay with the editor's shortcuts.
    knob.setWantsKeyboardFocus (false);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.repaint();
}

void ZelAudioProcessorEditor::setDoubleClickToParameterDefault (juce::Slider& slider, const juce::String& parameterId)
{
    // Falls back to the slider's current value when the parameter is missing.
    auto value = slider.getValue();

    if (auto* parameter = audioProcessor->valueTreeState.getParameter (parameterId))
        value = parameter->convertFrom0to1 (parameter->getDefaultValue());

    // Per the framework, a double-click, or a single click with Alt held, returns the knob to this
    // value.
    slider.setDoubleClickReturnValue (true, value, juce::ModifierKeys::altModifier);
}

void ZelAudioProcessorEditor::attachKnobTextOverlay (SmallKnobTextOverlay& overlay,
                                                     InteractiveSlider& knob,
                                                     const juce::String& name,
                                                     int kind)
{
    settingsPanel.addAndMakeVisible (overlay);
    overlay.name = name;
    overlay.captionKind = kind;
    overlay.repaint();
    // releaseWidgetState clears this pointer during teardown.
    overlay.slider = &knob;
}

void ZelAudioProcessorEditor::addBarButton (BarButton& button, bool clickingTogglesState)
{
    addAndMakeVisible (button);
    button.addListener (this);

    // Only the settings button passes true here; the preset and slot buttons stay momentary.
    if (clickingTogglesState)
        button.setClickingTogglesState (true);
}

void ZelAudioProcessorEditor::setupSettingsPanel()
{
    for (auto* button : { &channelModeButton, &limiterModeButton, &polarityButton, &filterPlacementButton })
    {
        settingsPanel.addAndMakeVisible (*button);
        button->addListener (this);
        button->setPillStyle (true);
    }

    channelModeButton.setClickingTogglesState (true);
    channelModeButton.setCornerSize (12.0f);
    channelModeButton.setCornerFlags (true, true, true, true);
    channelModeButton.setHoverOutlineEnabled (false);
    channelModeAttachment = makeButtonAttachment (ParameterIds::channelMode, channelModeButton);

    // No attachment: a click steps through the three limiter modes.
    limiterModeButton.setAdaptiveTextColour (true);

    polarityButton.setClickingTogglesState (true);
    polarityButton.setAdaptiveTextColour (true);
    polarityAttachment = makeButtonAttachment (ParameterIds::wetPolarity, polarityButton);

    // The delay is set through callbacks with gestures of its own; the
    // parameter is looked up at every call.
    auto* state = &audioProcessor->valueTreeState;
    settingsPanel.addAndMakeVisible (delayControl);
    delayControl.setCallbacks (
        [state]
        {
            auto* parameter = state->getParameter (ParameterIds::msDelayForPhase);
            // Reads the delay in milliseconds, and 0 when the parameter is missing.
            return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
        },
        [state] (float ms)
        {
            if (auto* parameter = state->getParameter (ParameterIds::msDelayForPhase))
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (juce::jlimit (0.0f, 6.0f, ms)));
        },
        [state]
        {
            // The begin and end callbacks let the control open and close its own host gesture
            // around a drag or a wheel burst.
            if (auto* parameter = state->getParameter (ParameterIds::msDelayForPhase))
                parameter->beginChangeGesture();
        },
        [state]
        {
            if (auto* parameter = state->getParameter (ParameterIds::msDelayForPhase))
                parameter->endChangeGesture();
        });

    filterPlacementButton.setClickingTogglesState (true);
    filterPlacementButton.setAdaptiveTextColour (true);
    filterPlacementAttachment = makeButtonAttachment (ParameterIds::filterButton, filterPlacementButton);
}

std::unique_ptr<ZelAudioProcessorEditor::SliderAttachment> ZelAudioProcessorEditor::makeSliderAttachment (const char* parameterId,
                                                                                                          juce::Slider& slider)
{
    return std::make_unique<SliderAttachment> (audioProcessor->valueTreeState, parameterId, slider);
}

std::unique_ptr<ZelAudioProcessorEditor::ButtonAttachment> ZelAudioProcessorEditor::makeButtonAttachment (const char* parameterId,
                                                                                                          juce::Button& button)
{
    return std::make_unique<ButtonAttachment> (audioProcessor->valueTreeState, parameterId, button);
}

void ZelAudioProcessorEditor::setupSmallKnobs()
{
    // Describes one small knob: its widgets, parameter, caption name and kind, range, start value,
    // skew, suffix and optional text function.
    struct SmallKnob
    {
        InteractiveSlider& knob;
        SmallKnobTextOverlay& caption;
        std::unique_ptr<SliderAttachment>& attachment;
        const char* parameterId;
        const char* name;
        int kind;
        double minimum, maximum, interval, initialValue;
        bool skewed;
        const char* suffix;
        juce::String (*valueText) (double);
    };

    const SmallKnob smallKnobs[] = {
        { hpfKnob, hpfTextOverlay, hpfAttachment, ParameterIds::hpfHz, "hpf", 0, 0.0, 20000.0, 1.0, 0.0, true, "Hz", hpfValueText },
        { mixKnob, mixTextOverlay, mixAttachment, ParameterIds::globalMix, "mix", 1, 0.0, 100.0, 0.01, 100.0, false, "%", nullptr },
        { lpfKnob, lpfTextOverlay, lpfAttachment, ParameterIds::lpfHz, "lpf", 0, 10.0, 20001.0, 1.0, 20001.0, true, "Hz", lpfValueText },
    };

    for (const auto& k : smallKnobs)
    {
        setupSmallKnob (k.knob);
        k.knob.setLookAndFeel (&whiteSmallKnobLookAndFeel());
        k.knob.setRange (k.minimum, k.maximum, k.interval);

        if (k.skewed)
            k.knob.setSkewFactorFromMidPoint (1000.0);

        // Without a notification: built off the message thread, the attachment
        // listens before it gives the knob the parameter's value, and a queued
        // change would write this start value into the parameter.
        k.knob.setValue (k.initialValue, juce::dontSendNotification);
        k.knob.setTextValueSuffix (k.suffix);

        if (k.valueText != nullptr)
            k.knob.textFromValueFunction = k.valueText;

        k.attachment = makeSliderAttachment (k.parameterId, k.knob);
        setDoubleClickToParameterDefault (k.knob, k.parameterId);
        settingsPanel.addAndMakeVisible (k.knob);
        attachKnobTextOverlay (k.caption, k.knob, k.name, k.kind);
    }

    for (const auto& k : smallKnobs)
    {
        auto& caption = k.caption;
        // The callbacks capture the caption by reference; clearSmallKnobCallbacks removes them
        // before teardown.
        k.knob.onDragStart = [&caption] { caption.knobDragStarted(); };
        k.knob.onValueChange = [&caption] { caption.knobValueChanged(); };
        k.knob.onDragEnd = [&caption] { caption.knobDragEnded (juce::Time::getMillisecondCounter()); };
    }
}

void ZelAudioProcessorEditor::setupTopBar()
{
    addBarButton (previousPresetButton, false);
    addBarButton (nextPresetButton, false);

    for (auto* button : { &previousPresetButton, &nextPresetButton })
    {
        button->fixedLightText = true;
        button->setWantsKeyboardFocus (false);
    }

    addBarButton (presetDisplayButton, false);
    presetDisplayButton.fixedLightText = true;
    // The display acts on mouse-down, so the browser opens while the button is pressed.
    presetDisplayButton.setTriggeredOnMouseDown (true);

    addBarButton (slotAButton, false);
    addBarButton (slotBButton, false);
    // Sets activeSlot from the processor's live slot and selects the matching button.
    showActiveSlot();
    slotAButton.onRightClick = [this] (const juce::MouseEvent&) { openStateMenu (0, slotAButton); };
    slotBButton.onRightClick = [this] (const juce::MouseEvent&) { openStateMenu (1, slotBButton); };

    addBarButton (settingsButton, true);
    // The button's own toggle, flipped by the click, decides whether the panel opens or closes.
    settingsButton.onClick = [this] { setSettingsPanelOpen (settingsButton.getToggleState()); };

    for (auto* button : { &previousPresetButton, &nextPresetButton, &presetDisplayButton, &slotAButton, &slotBButton, &settingsButton })
    {
        button->plainHoverFill = true;
        button->setCornerSize (12.0f);
        button->setCornerFlags (true, true, true, true);
        button->repaint();
    }

    // "<", the display and ">" join into one bar, "A" and "B" into another.
    presetDisplayButton.setCornerSize (0.0f);
    presetDisplayButton.setCornerFlags (false, false, false, false);
    previousPresetButton.setCornerFlags (true, false, false, true);
    slotAButton.setCornerFlags (true, false, false, true);
    nextPresetButton.setCornerFlags (false, true, true, false);
    slotBButton.setCornerFlags (false, true, true, false);
}

void ZelAudioProcessorEditor::setupOverlays()
{
    // Only the bypass veil is set to pass clicks through here; it covers everything below the bar.
    bypassOverlay.setInterceptsMouseClicks (false, false);
    bypassOverlay.fillColour = KitColours::black;
    bypassOverlay.cornerSize = 0.0f;

    presetFlashOverlay.fillColour = KitColours::white;
    presetFlashOverlay.cornerSize = 0.0f;
    // All four corners of the display's flash are square, matching the display's own square
    // corners.
    std::fill (std::begin (presetFlashOverlay.cornerFlags), std::end (presetFlashOverlay.cornerFlags), false);

    for (auto* overlay : { &bypassOverlay, &presetFlashOverlay, &buttonFlashOverlay })
    {
        addAndMakeVisible (*overlay);
        // All three overlays start hidden.
        overlay->setVisible (false);
    }
}

// The extreme positions are the filters' off settings; the test rounds halves
// away from zero, the shown number rounds as the framework does.
juce::String ZelAudioProcessorEditor::hpfValueText (double value)
{
    // For example, 9.6 rounds to 10 and shows "10", while 9.4 shows "OFF".
    return std::round (value) < 10.0 ? juce::String ("OFF") : juce::String (juce::roundToInt (value));
}

juce::String ZelAudioProcessorEditor::lpfValueText (double value)
{
    // For example, 20000.4 shows "20000", while 20000.5 rounds to 20001 and shows "OFF".
    return std::round (value) > 20000.0 ? juce::String ("OFF") : juce::String (juce::roundToInt (value));
}

//==============================================================================
// Layout and painting

void ZelAudioProcessorEditor::resized()
{
    previousPresetButton.setBounds (134, 15, 34, 34);
    presetDisplayButton.setBounds (168, 15, 176, 34);
    // The buttons chain from the display's right edge: ">" at 344, "A" at 386, "B" at 420 and "+"
    // at 462.
    nextPresetButton.setBounds (presetDisplayButton.getRight(), 15, 34, 34);
    slotAButton.setBounds (nextPresetButton.getRight() + 8, 15, 34, 34);
    slotBButton.setBounds (slotAButton.getRight(), 15, 34, 34);
    settingsButton.setBounds (slotBButton.getRight() + 8, 15, 34, 34);

    driveKnob.setBounds (152, 104, 80, 80);
    amountKnob.setBounds (280, 104, 80, 80);
    freqKnob.setBounds (216, 184, 80, 80);
    ledImageComponent.setBounds (216, 280, 80, 80);
    bypassButton.setBounds (232, 344, 48, 48);
    inputMeter.setBounds (64, 176, 8, 176);
    outputMeter.setBounds (440, 176, 8, 176);

    // Each fader's track lies exactly over its meter: the thumb's radius above
    // the meter's top, and the bottom inset and the label box below it.
    const auto thumbRadius = IOVerticalSlider::geometryFor (faderLabelHeight, faderLabelHeight, faderThumbSize).thumbRadius;
    // The space below the track is at least the thumb's size.
    const auto bottomInset = juce::jmax (thumbRadius, faderThumbSize);

    // With a 60 px label width and an 8 px meter, each fader starts 26 px left of its meter; for
    // example, the input fader sits at x 38.
    for (auto [fader, meter] : { std::pair { &inputSlider, &inputMeter }, std::pair { &outputSlider, &outputMeter } })
        fader->setBounds (meter->getX() - (faderLabelHeight - meter->getWidth()) / 2,
                          meter->getY() - thumbRadius,
                          faderLabelHeight,
                          thumbRadius + meter->getHeight() + bottomInset + faderLabelHeight);

    inputMeter.toBehind (&inputSlider);
    outputMeter.toBehind (&outputSlider);

    panelToggleHitbox.setBounds (16, 0, 128, 64);
    // The positions of the panels' children are in their panel's coordinates.
    infoPanel.setBounds (8, 72, 240, 288);
    manualButton.setBounds (56, 152, 128, 32);
    websiteButton.setBounds (56, 192, 128, 32);
    shortcutsButton.setBounds (56, 232, 128, 32);

    settingsPanel.setBounds (256, 72, 240, 344);
    channelModeButton.setBounds (56, 24, 128, 32);
    limiterModeButton.setBounds (56, 64, 128, 32);
    polarityButton.setBounds (56, 104, 60, 32);
    delayControl.setBounds (124, 104, 60, 32);
    filterPlacementButton.setBounds (56, 144, 128, 32);
    hpfKnob.setBounds (16, 200, 64, 64);
    mixKnob.setBounds (88, 200, 64, 64);
    lpfKnob.setBounds (160, 200, 64, 64);
    hpfTextOverlay.setBounds (16, 272, 64, 16);
    mixTextOverlay.setBounds (88, 272, 64, 16);
    lpfTextOverlay.setBounds (160, 272, 64, 16);
    versionLabel.setBounds (16, 304, 208, 16);

    // The veil covers everything under the 64 px bar and never gets a negative height.
    bypassOverlay.setBounds (0, topBarHeight, getWidth(), juce::jmax (getHeight() - topBarHeight, 0));

    restackLayers();
}

void ZelAudioProcessorEditor::restackLayers()
{
    if (closing)
        return;

    // Raised in list order, so each later layer ends above the earlier ones: the bar sits over the
    // panels and the veil, and the flashes over the bar.
    for (auto* layer : std::initializer_list<juce::Component*> { &bypassOverlay,
                                                                 &infoPanel,
                                                                 &settingsPanel,
                                                                 &previousPresetButton,
                                                                 &nextPresetButton,
                                                                 &presetDisplayButton,
                                                                 &slotAButton,
                                                                 &slotBButton,
                                                                 &settingsButton,
                                                                 &presetFlashOverlay,
                                                                 &buttonFlashOverlay })
        layer->toFront (false);

    // Showing call-outs are raised above all of these, and the top dialog goes above them.
    for (auto* box : { presetBrowserBox.get(), stateMenuBox.get() })
        if (box != nullptr && box->isShowing())
            box->toFront (true);

    keepTopDialogInFront();
}

void ZelAudioProcessorEditor::paint (juce::Graphics& g)
{
    // Nothing is drawn until the artwork has loaded.
    if (! backgroundImage.isValid())
        return;

    // On a display of scale 1 every repaint would resample the artwork, which
    // is drawn at twice the window's size; the resampled copy is made once.
    if (g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f)
    {
        // Rebuilt only when the size changes. An empty image never matches, so the first paint at
        // 512×528 makes a single 512×528 copy.
        if (scaledBackground.getBounds() != getLocalBounds())
        {
            scaledBackground = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true);
            juce::Graphics scaled (scaledBackground);
            drawBackground (scaled);
        }

        g.drawImageAt (scaledBackground, 0, 0);
        return;
    }

    drawBackground (g);
}

void ZelAudioProcessorEditor::drawBackground (juce::Graphics& g) const
{
    g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::fillDestination);
}

//==============================================================================
// Timer, animation and sync

void ZelAudioProcessorEditor::timerCallback() { tick (juce::Time::getMillisecondCounter()); }

void ZelAudioProcessorEditor::tick (juce::uint32 nowMs)
{
    if (closing)
        return;

    // A drag whose release went to another window ends here, the window hidden or shown.
    if (isMessageThread())
        missedReleaseWatcher.deliverMissedReleases();

    tickAnimations (nowMs);
    syncFromParameters (nowMs);

    // Activity, bus layout and meters run at most once per 16 ms of wall-clock
    // time, however often the timer fires.
    if ((juce::uint32) (nowMs - lastSlowTick) < (juce::uint32) timerIntervalMs)
        return;

    lastSlowTick = nowMs;
    audioActiveCopy = audioProcessor->audioActive.load();

    const auto inputs = audioProcessor->getChannelCountOfBus (true, 0);
    const auto outputs = audioProcessor->getChannelCountOfBus (false, 0);

    // The channel-mode label is rebuilt only when a bus's channel count changes.
    if (inputs != busInputChannels || outputs != busOutputChannels)
    {
        busInputChannels = inputs;
        busOutputChannels = outputs;
        updateChannelModeLabel();
    }

    inputMeter.tick (nowMs);
    outputMeter.tick (nowMs);
}

void ZelAudioProcessorEditor::tickAnimations (juce::uint32 nowMs)
{
    panelToggleHitbox.tick (nowMs);

    for (auto* overlay : { &bypassOverlay, &presetFlashOverlay, &buttonFlashOverlay })
        overlay->tick (nowMs);

    inputSlider.tick (nowMs);
    outputSlider.tick (nowMs);

    for (auto* caption : { &hpfTextOverlay, &mixTextOverlay, &lpfTextOverlay })
        caption->tick (nowMs);

    // Hover ease, the wheel gesture's timeout and the poll that brings host
    // automation of the delay to the control.
    delayControl.tick (nowMs);
}

void ZelAudioProcessorEditor::syncFromParameters() { syncFromParameters (juce::Time::getMillisecondCounter()); }

void ZelAudioProcessorEditor::syncFromParameters (juce::uint32 nowMs)
{
    // Each group compares against the state last shown and touches the UI only on a change.
    if (const auto bypassed = isOn (bypassParameter); bypassed != bypassShown)
    {
        bypassShown = bypassed;
        // The LED is hidden while bypassed.
        ledImageComponent.setVisible (! bypassed);

        // The veil has its own shown flag, so the fade starts once per change of bypass.
        if (bypassed != bypassOverlayShown)
        {
            bypassOverlayShown = bypassed;
            showBypassOverlay (bypassed, nowMs);
            restackLayers();
        }
    }

    // Placement and polarity share one label update, so a change to either one redraws both.
    if (const auto filter = isOn (filterParameter), polarity = isOn (polarityParameter); filter != filterShown || polarity != polarityShown)
    {
        filterShown = filter;
        polarityShown = polarity;
        updateFilterAndPhaseLabels();
    }

    if (const auto index = limiterIndex(); index != limiterIndexShown)
    {
        limiterIndexShown = index;
        updateLimiterLabel();
    }

    if (const auto channelMode = isOn (channelModeParameter); channelMode != channelModeShown)
    {
        channelModeShown = channelMode;
        updateChannelModeLabel();
    }

    if (activeSlot == 0 || activeSlot == 1)
    {
        const auto slot = (size_t) activeSlot;

        // Only the live slot's dirty flag is polled here; the other slot's flag is read in
        // handleAsyncUpdate and whenever a slot is refreshed.
        if (const auto dirty = audioProcessor->slotDirty[slot].load(); dirty != cachedSlotDirty[slot])
        {
            cachedSlotDirty[slot] = dirty;
            updatePresetDisplay();
        }
    }
}

void ZelAudioProcessorEditor::showBypassOverlay (bool bypassed, juce::uint32 nowMs)
{
    auto& veil = bypassOverlay;

    if (bypassed)
    {
        // The veil fades from transparent to 0.72 over 200 ms and stays.
        veil.mode = EphemeralOverlay::fadeInAndStay;
        veil.fadeInMs = 200;
        veil.fadeOutMs = 1;
        veil.peakAlpha = 0.72f;
        veil.repeatsLeft = 1;
        veil.phase = EphemeralOverlay::fadingIn;
        veil.startAlpha = 0.0f;
        veil.phaseStartMs = nowMs;
        veil.setAlpha (0.0f);
        veil.setVisible (true);
        veil.repaint();
        return;
    }

    // Fades out from wherever it was and hides itself at the end.
    if (veil.isVisible() || veil.getAlpha() > 0.001f)
    {
        veil.mode = EphemeralOverlay::fadeInStayHideAfterFadeOut;
        veil.fadeInMs = 1;
        veil.fadeOutMs = 200;
        veil.repeatsLeft = 1;
        veil.phase = EphemeralOverlay::fadingOut;
        // The fade starts from the current alpha, so one that cancels a fade-in midway does not
        // jump.
        veil.startAlpha = veil.getAlpha();
        veil.phaseStartMs = nowMs;
        veil.setVisible (true);
        veil.repaint();
    }
}

void ZelAudioProcessorEditor::updateChannelModeLabel()
{
    auto& button = channelModeButton;
    // Stereo means exactly two inputs and two outputs on the main bus.
    const auto stereo = audioProcessor->getMainBusNumInputChannels() == 2 && audioProcessor->getMainBusNumOutputChannels() == 2;
    // Without the parameter the button keeps its own state.
    const auto on = channelModeParameter != nullptr ? isOn (channelModeParameter) : button.getToggleState();
    // Set without notification, so neither buttonClicked nor the attachment is called back.
    button.setToggleState (on, juce::dontSendNotification);
    button.setHoverOutlineEnabled (false);

    if (stereo)
    {
        button.setInterceptsMouseClicks (true, true);
        button.setClickingTogglesState (true);
        button.setAdaptiveTextColour (true);
        button.setButtonText (on ? "DUAL MONO" : "STEREO");

        if (on)
            button.setCustomColours (KitColours::nearWhite, KitColours::black);
        else
            button.setCustomColours (KitColours::darkGrey, KitColours::white);
    }
    else
    {
        // The mode has no effect without two channels.
        button.setInterceptsMouseClicks (false, false);
        button.setClickingTogglesState (false);
        button.resetHover();
        button.setAdaptiveTextColour (false);
        button.setButtonText ("MONO");
        button.setCustomColours (KitColours::disabledFill, KitColours::disabledText);
    }

    button.repaint();
}

void ZelAudioProcessorEditor::updateFilterAndPhaseLabels()
{
    const auto filterPost = isOn (filterParameter);
    const auto flipped = isOn (polarityParameter);

    filterPlacementButton.setButtonText (filterPost ? "FILTERS: POST" : "FILTERS: PRE");
    polarityButton.setButtonText (flipped ? "PH 180" : "PH 0");

    for (auto [button, on] : { std::pair { &filterPlacementButton, filterPost }, std::pair { &polarityButton, flipped } })
    {
        // An on button gets the near-white fill and an off one dark grey; the text is white either
        // way.
        button->setCustomColours (on ? KitColours::nearWhite : KitColours::darkGrey, KitColours::white);
        button->repaint();
    }
}

void ZelAudioProcessorEditor::updateLimiterLabel()
{
    struct Label
    {
        const char* text;
        juce::Colour fill, textColour;
    };

    static const Label labels[] = {
        { "OFF", KitColours::darkGrey, KitColours::white },
        { "SAFE", KitColours::nearWhite, KitColours::white },
        { "AGGRO", KitColours::nearWhite, KitColours::darkGrey },
    };

    // limiterIndex is clamped to 0..2, so the index always falls inside the three labels.
    const auto& label = labels[limiterIndex()];
    limiterModeButton.setButtonText (label.text);
    limiterModeButton.setCustomColours (label.fill, label.textColour);
    limiterModeButton.repaint();
}

void ZelAudioProcessorEditor::updatePresetDisplay()
{
    // The slot is clamped only for indexing; activeSlot itself is left unchanged.
    const auto slot = (size_t) juce::jlimit (0, 1, activeSlot);
    // For example, a dirty slot named "Factory/Bass/Warm" shows " Warm * ".
    auto text = presetDisplayName (presetIdOrDefault (slotPresetNames[slot]));

    if (cachedSlotDirty[slot])
        text << " *";

    presetDisplayButton.setButtonText (" " + text + " ");
}

void ZelAudioProcessorEditor::updateShortcutsToggle()
{
    // The switch state lives in the processor, so a state restore that changes it shows here on
    // the next async update.
    const auto enabled = audioProcessor->uiShortcutsEnabled.load();
    shortcutsButton.setToggleState (enabled, juce::dontSendNotification);
    const auto [fill, text] = toggleColours (enabled);
    shortcutsButton.setCustomColours (fill, text);
    shortcutsButton.repaint();
}

std::pair<juce::Colour, juce::Colour> ZelAudioProcessorEditor::toggleColours (bool on)
{
    return { on ? KitColours::accent : KitColours::darkGrey, KitColours::white };
}

int ZelAudioProcessorEditor::getChoiceIndex (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    auto* parameter = state.getParameter (parameterId);
    return choiceIndexOf (parameter, dynamic_cast<juce::AudioParameterChoice*> (parameter));
}

int ZelAudioProcessorEditor::limiterIndex() const { return choiceIndexOf (limiterParameter, limiterChoice); }

void ZelAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (closing)
        return;

    // Only the processor's own broadcasts count, and only while a message manager exists to
    // deliver the update.
    if (source == static_cast<juce::ChangeBroadcaster*> (audioProcessor) && juce::MessageManager::getInstanceWithoutCreating() != nullptr)
    {
        // The flag is set before the trigger, so several changes that arrive before the update
        // runs are applied once.
        slotsChanged = true;
        triggerAsyncUpdate();
    }
}

void ZelAudioProcessorEditor::handleAsyncUpdate()
{
    // While hidden the flag stays set; showing the window again applies it.
    if (closing || ! isShowing())
        return;

    // exchange clears the flag in one step, so a change that arrives after this point sets it
    // again and gets another pass.
    if (! slotsChanged.exchange (false))
        return;

    juce::String names[2];
    audioProcessor->getSlotPresetNames (names[0], names[1]);

    for (size_t slot = 0; slot < 2; ++slot)
    {
        // An empty name from the processor leaves the cached one in place.
        if (names[slot].isNotEmpty())
            slotPresetNames[slot] = names[slot];

        cachedSlotDirty[slot] = audioProcessor->slotDirty[slot].load();
    }

    // A host state restore may have switched the live slot, replaced the
    // baselines or the shortcuts switch without the editor taking part.
    showActiveSlot();

    for (size_t slot = 0; slot < 2; ++slot)
    {
        // A slot without a processor baseline keeps its cached baseline.
        if (audioProcessor->slotHasBaseline[slot].load())
        {
            cachedSlotHasBaseline[slot] = true;
            copyBaselineFromProcessor (slot);
        }
    }

    updateShortcutsToggle();
    updatePresetDisplay();
    repaint();
}

void ZelAudioProcessorEditor::focusGained (FocusChangeType)
{
    // The window's own focus can come back after the control that had it is
    // gone (a dialog answered while the window was inactive); the framework
    // then hands it to the editor, and typing would miss the open dialog.
    if (auto* top = topDialog(); ! closing && top != nullptr && top->isShowing())
        top->grabKeyboardFocus();
}

void ZelAudioProcessorEditor::visibilityChanged() { followVisibility(); }

void ZelAudioProcessorEditor::parentHierarchyChanged() { followVisibility(); }

void ZelAudioProcessorEditor::followVisibility()
{
    if (closing)
        return;

    if (! isShowing())
    {
        // The timer stops while hidden, so nothing is polled or animated.
        stopTimer();
        return;
    }

    // Applies any processor change that arrived while the window was hidden.
    if (slotsChanged.load())
        handleAsyncUpdate();

    updateChannelModeLabel();
    startTimer (timerIntervalMs);
    const auto now = juce::Time::getMillisecondCounter();
    // Restarts the slow part's clock, so the tick below skips it and it next runs one interval
    // later.
    lastSlowTick = now;
    tick (now);
}

//==============================================================================
// Slot cache

void ZelAudioProcessorEditor::showActiveSlot()
{
    // The processor's live slot is the source of truth; activeSlot only mirrors it.
    activeSlot = audioProcessor->liveSlot();
    slotAButton.setSelected (activeSlot == 0);
    slotBButton.setSelected (activeSlot == 1);
}

bool ZelAudioProcessorEditor::snapshotSlotBaseline (int slot)
{
    if (slot < 0 || slot > 1)
        return false;

    juce::ValueTree tree;

    // When the processor has no state tree for the slot, this fails and the cache is left
    // untouched.
    if (! audioProcessor->readSlotStateTree (slot, tree))
        return false;

    const auto index = (size_t) slot;
    juce::String names[2];
    audioProcessor->getSlotPresetNames (names[0], names[1]);
    slotPresetNames[index] = presetIdOrDefault (names[index]);

    // The processor's own baseline wins; only without one is a baseline rebuilt from the slot's
    // stored tree.
    if (audioProcessor->slotHasBaseline[index].load())
    {
        copyBaselineFromProcessor (index);
    }
    else
    {
        // A missing parameter gives 0. A value in the tree is normalised and limited, so a stored
        // 3 dB on a linear -12..12 dB range becomes 0.625. An absent value takes the parameter's
        // current value.
        for (size_t i = 0; i < (size_t) numTracked; ++i)
        {
            auto* parameter = editorTrackedParameters[i];
            auto& value = cachedSlotBaseline[index][i];

            if (parameter == nullptr)
                value = 0.0f;
            else if (const auto found = findParamValue (tree, parameter->paramID))
                value = limitBaselineValue (parameter->convertTo0to1 ((float) *found));
            else
                value = parameter->getValue();
        }
    }

    cachedSlotHasBaseline[index] = true;
    cachedSlotDirty[index] = audioProcessor->slotDirty[index].load();
    return true;
}

void ZelAudioProcessorEditor::syncSlotPresetName (int slot)
{
    if (slot < 0 || slot > 1)
        return;

    juce::String names[2];
    audioProcessor->getSlotPresetNames (names[0], names[1]);

    if (names[slot].isNotEmpty())
    {
        slotPresetNames[(size_t) slot] = names[slot];
        return;
    }

    // Falls back to the state's "presetName" property; when both are empty the cached name stays.
    if (const auto live = audioProcessor->valueTreeState.state.getProperty ("presetName").toString(); live.isNotEmpty())
        slotPresetNames[(size_t) slot] = live;
}

void ZelAudioProcessorEditor::syncSlotFromProcessor (int slot)
{
    if (slot < 0 || slot > 1)
        return;

    const auto index = (size_t) slot;

    // Only a slot without a cached baseline is filled; one that has a baseline just redraws the
    // display.
    if (! cachedSlotHasBaseline[index])
    {
        slotPresetNames[index] = presetIdOrDefault (slotPresetNames[index]);

        // The processor captures a baseline only if it has none, so an existing one is not
        // overwritten.
        if (! audioProcessor->slotHasBaseline[index].load())
            audioProcessor->captureSlotBaseline (slot);

        copySlotBookkeepingFromProcessor (slot);
    }

    updatePresetDisplay();
}

void ZelAudioProcessorEditor::recaptureSlotBaseline (int slot)
{
    if (slot < 0 || slot > 1)
        return;

    // The cache is marked empty first; copySlotBookkeepingFromProcessor then takes the flag from
    // the processor's fresh capture.
    cachedSlotHasBaseline[(size_t) slot] = false;
    audioProcessor->captureSlotBaseline (slot);
    copySlotBookkeepingFromProcessor (slot);
    updatePresetDisplay();
}

void ZelAudioProcessorEditor::refreshSlotCache (int slot)
{
    if (slot < 0 || slot > 1)
        return;

    // When the snapshot fails, the name and bookkeeping come from the processor's current values
    // instead.
    if (! snapshotSlotBaseline (slot))
    {
        syncSlotPresetName (slot);
        copySlotBookkeepingFromProcessor (slot);
    }

    updatePresetDisplay();
    repaint();
}

void ZelAudioProcessorEditor::copySlotBookkeepingFromProcessor (int slot)
{
    // No range check here; every caller has already limited the slot to 0 or 1.
    const auto index = (size_t) slot;
    copyBaselineFromProcessor (index);
    cachedSlotDirty[index] = audioProcessor->slotDirty[index].load();
    cachedSlotHasBaseline[index] = audioProcessor->slotHasBaseline[index].load();
}

void ZelAudioProcessorEditor::copyBaselineFromProcessor (size_t slot)
{
    // Each value is loaded from the processor's atomics one at a time.
    for (size_t i = 0; i < (size_t) numTracked; ++i)
        cachedSlotBaseline[slot][i] = audioProcessor->slotBaseline[slot][i].load();
}

//==============================================================================
// Preset list

void ZelAudioProcessorEditor::rescanPresetList()
{
    if (presetManager == nullptr)
        return;

    // A file lying directly in the preset root has an id without a folder,
    // which the library looks up in the User and Factory folders instead: it
    // can be neither loaded nor stepped to, so it is not listed.
    juce::StringArray ids;

    for (const auto& id : presetManager->listPresetIds())
        if (id.containsChar ('/'))
            ids.add (id);

    presetEntries = PresetOrdering::buildPresetList (ids);
    // Marks the list scanned, so later lookups reuse it until a save or a delete rescans.
    presetListScanned = true;
}

PresetGroups ZelAudioProcessorEditor::groupPresetEntries() const { return PresetOrdering::group (presetEntries); }

bool ZelAudioProcessorEditor::presetFileExists (const juce::String& presetId) const
{
    return presetManager != nullptr && presetId.isNotEmpty() && isLoadablePresetFile (presetManager->presetFileForId (presetId));
}

juce::String ZelAudioProcessorEditor::defaultPresetPath()
{
    if (! presetListScanned)
        rescanPresetList();

    // Tries "Factory/Default", then "Default", then the first listed entry whose file exists. With
    // none found, it returns the default id even though no file backs it.
    for (auto* candidate : { PresetOrdering::defaultPresetId, "Default" })
        if (presetFileExists (candidate))
            return candidate;

    for (const auto& entry : presetEntries)
        if (entry.id.isNotEmpty() && presetFileExists (entry.id))
            return entry.id;

    return PresetOrdering::defaultPresetId;
}

//==============================================================================
// Panels, buttons and keys

void ZelAudioProcessorEditor::toggleInfoPanel()
{
    auto& desktop = juce::Desktop::getInstance();

    if (infoPanel.isVisible())
    {
        // The animator fades an image of the panel, so the panel itself can be hidden at once.
        animator.fadeOut (&infoPanel, panelFadeMs);
        infoPanel.setVisible (false);

        // The global mouse listener lives only while the info panel is open, where it catches
        // clicks outside the panel.
        if (globalCloserRegistered)
        {
            desktop.removeGlobalMouseListener (&globalMouseCloser);
            globalCloserRegistered = false;
        }
    }
    else
    {
        animator.fadeIn (&infoPanel, panelFadeMs);

        if (! globalCloserRegistered)
        {
            desktop.addGlobalMouseListener (&globalMouseCloser);
            globalCloserRegistered = true;
        }
    }

    restackLayers();
}

void ZelAudioProcessorEditor::setSettingsPanelOpen (bool open)
{
    settingsButton.setButtonText (open ? "-" : "+");

    if (open)
    {
        // Synced before the fade, so the panel opens showing current values.
        syncFromParameters();
        animator.fadeIn (&settingsPanel, panelFadeMs);
    }
    else
    {
        animator.fadeOut (&settingsPanel, panelFadeMs);
        settingsPanel.setVisible (false);
    }

    restackLayers();
}

bool ZelAudioProcessorEditor::isOutsideOpenPanel (juce::Point<int> screenPosition) const
{
    // The logo's own click toggles the panel, and a dialog takes every click.
    return infoPanel.isVisible() && dialogStack.empty() && ! infoPanel.getScreenBounds().contains (screenPosition) &&
           ! panelToggleHitbox.getScreenBounds().contains (screenPosition);
}

bool ZelAudioProcessorEditor::closeInfoPanelOnOutsideClick (const juce::MouseEvent& event)
{
    const auto now = juce::Time::getMillisecondCounter();
    const auto position = event.getScreenPosition();

    // The global closer and mouseDown both see a click on the background.
    if (now == lastClickTime && position == lastClickPosition)
        return true;

    // A click inside the panel, on the logo, or while a dialog is open is not consumed.
    if (! isOutsideOpenPanel (position))
        return false;

    // Remembered so that the other listener's copy of this same click is recognised and also
    // consumed.
    lastClickTime = now;
    lastClickPosition = position;
    // Closed asynchronously, after the click has been handled. The safe pointer and the checks
    // drop the close if the editor is closing or the panel has already shut.
    juce::MessageManager::callAsync (
        [self = juce::Component::SafePointer<ZelAudioProcessorEditor> (this)]
        {
            if (auto* owner = self.getComponent(); owner != nullptr && ! owner->closing && owner->infoPanel.isVisible())
                owner->toggleInfoPanel();
        });
    return true;
}

void ZelAudioProcessorEditor::MorvaneGlobalMouseCloser::mouseDown (const juce::MouseEvent& event)
{
    // Forwards a click anywhere on the desktop to the editor while it exists.
    if (auto* owner = editor.getComponent())
        owner->closeInfoPanelOnOutsideClick (event);
}

void ZelAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // A click consumed as a panel close does nothing else.
    if (closing || closeInfoPanelOnOutsideClick (event))
        return;

    // After a click on the background the shortcuts work again.
    if (event.eventComponent == this)
    {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();

        // Focus is taken only when neither the editor nor any of its children holds it.
        if (focused != this && ! isParentOf (focused))
            grabKeyboardFocus();
    }
}

void ZelAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (closing)
        return;

    // A parameter attachment reports a click too when it sets its toggle from
    // the parameter; only the user's clicks, which leave the button hovered or
    // down, flash.
    const auto clickedByUser = ! button->getClickingTogglesState() || button->getState() != juce::Button::buttonNormal;

    // The preset display never flashes; its click opens the browser instead.
    if (auto* bar = dynamic_cast<BarButton*> (button); bar != nullptr && bar != &presetDisplayButton && clickedByUser)
        flashButton (*bar, clickFlashAlpha);

    if (button == &slotAButton || button == &slotBButton)
    {
        selectSlot (button == &slotAButton ? 0 : 1);
    }
    else if (button == &previousPresetButton || button == &nextPresetButton)
    {
        // ">" steps forward one entry and "<" steps back one.
        stepPreset (button == &nextPresetButton ? 1 : -1);
    }
    else if (button == &presetDisplayButton)
    {
        togglePresetBrowser();
    }
    else if (button == &manualButton || button == &websiteButton)
    {
        if (openWebPage != nullptr)
            openWebPage (juce::URL (button == &manualButton ? manualPageUrl : homePageUrl));
    }
    else if (button == &shortcutsButton)
    {
        audioProcessor->uiShortcutsEnabled = ! audioProcessor->uiShortcutsEnabled.load();
        updateShortcutsToggle();
    }
    else if (button == &limiterModeButton)
    {
        // The limiter button has no attachment, so it cycles the parameter itself and redraws at
        // once.
        cycleChoiceParameter (audioProcessor->valueTreeState, ParameterIds::limiterButton);
        updateLimiterLabel();
    }
    else if (button == &channelModeButton)
    {
        // The attachment changes the parameter; the label follows once the click is done.
        juce::MessageManager::callAsync (
            [self = juce::Component::SafePointer<ZelAudioProcessorEditor> (this)]
            {
                if (auto* owner = self.getComponent(); owner != nullptr && ! owner->closing)
                    owner->updateChannelModeLabel();
            });
    }
}

void ZelAudioProcessorEditor::stepPreset (int step)
{
    if (! presetListScanned)
        rescanPresetList();

    if (presetManager == nullptr || presetEntries.empty())
        return;

    auto current = activePresetId().trim();

    // With no active id the first entry counts as current.
    if (current.isEmpty())
        current = presetEntries.front().id;

    const auto count = (int) presetEntries.size();
    const auto found = std::find_if (presetEntries.begin(),
                                     presetEntries.end(),
                                     [&current] (const PresetListEntry& entry) { return entry.id.equalsIgnoreCase (current); });
    // An active id missing from the list steps from index 0. The step wraps: with 5 entries, index
    // 0 and step -1 give (0+5-1)%5 = 4, the last entry.
    const auto index = found != presetEntries.end() ? (int) std::distance (presetEntries.begin(), found) : 0;

    // Wraps at both ends.
    loadPresetIntoActiveSlot (presetEntries[(size_t) ((index + count + step) % count)].id);
}

int ZelAudioProcessorEditor::cycleChoiceParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // Wraps after the third mode; for example, index 2 goes back to 0.
    const auto next = (getChoiceIndex (state, parameterId) + 1) % 3;

    if (auto* parameter = state.getParameter (parameterId))
    {
        // One gesture surrounds the write, so the host records a single change.
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) next));
        parameter->endChangeGesture();
    }

    return next;
}

void ZelAudioProcessorEditor::handleCommandMessage (int commandId)
{
    if (closing)
        return;

    switch (commandId)
    {
        case toggleSettingsCommandId:
            // Set without notification, so onClick does not run; the panel is then opened or
            // closed directly.
            settingsButton.setToggleState (! settingsButton.getToggleState(), juce::dontSendNotification);
            setSettingsPanelOpen (settingsButton.getToggleState());
            break;

        case toggleSlotCommandId:
            // Flips from the processor's live slot, not from the cached activeSlot.
            selectSlot (audioProcessor->liveSlot() == 0 ? 1 : 0);
            break;

        case toggleBypassCommandId:
            toggleBypass();
            break;

        case copySlotCommandId:
            copyLiveSlotOntoOther();
            break;

        case togglePresetBrowserCommandId:
            togglePresetBrowser();
            break;

        case nextPresetCommandId:
            // Routed through buttonClicked, so the step also flashes its button as a click would.
            buttonClicked (&nextPresetButton);
            break;

        case previousPresetCommandId:
            buttonClicked (&previousPresetButton);
            break;

        default:
            break;
    }
}

void ZelAudioProcessorEditor::toggleBypass()
{
    if (bypassParameter == nullptr)
        return;

    bypassParameter->beginChangeGesture();
    // Below 0.5 becomes 1, anything else becomes 0.
    bypassParameter->setValueNotifyingHost (bypassParameter->getValue() < 0.5f ? 1.0f : 0.0f);
    bypassParameter->endChangeGesture();
}

void ZelAudioProcessorEditor::copyLiveSlotOntoOther()
{
    // A failed copy changes nothing and shows nothing: a blink would say it worked.
    try
    {
        copySlotOntoOther (audioProcessor->liveSlot());
    }
    catch (...)
    {
    }
}

int ZelAudioProcessorEditor::shortcutCommandFor (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    auto character = key.getTextCharacter();

    // With Ctrl held, X11 delivers a letter as its control character (Ctrl+I
    // as a tab); the key code still names the letter, unlike the Tab key's.
    if (const auto code = key.getKeyCode();
        character > 0 && character < 0x20 && modifiers.isCtrlDown() && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')))
        character = (juce::juce_wchar) code;

    switch (juce::CharacterFunctions::toLowerCase (character))
    {
        case 'i':
            return toggleSettingsCommandId;
        case 'a':
            return toggleSlotCommandId;
        case 'b':
            return toggleBypassCommandId;
        case 'c':
            return copySlotCommandId;
        case 'p':
            return togglePresetBrowserCommandId;
        default:
            break;
    }

    // The arrow keys need Shift; a plain arrow returns 0 and reaches other listeners.
    if (modifiers.isShiftDown())
    {
        if (key.getKeyCode() == juce::KeyPress::rightKey)
            return nextPresetCommandId;

        if (key.getKeyCode() == juce::KeyPress::leftKey)
            return previousPresetCommandId;
    }

    return 0;
}

bool ZelAudioProcessorEditor::shortcutsMayAct() const
{
    // An open dialog or the switch turned off blocks every shortcut.
    if (closing || ! dialogStack.empty() || ! audioProcessor->uiShortcutsEnabled.load())
        return false;

    // While a text editor, or anything inside one, has focus, typing is never taken as a shortcut.
    for (auto* c = juce::Component::getCurrentlyFocusedComponent(); c != nullptr; c = c->getParentComponent())
        if (dynamic_cast<juce::TextEditor*> (c) != nullptr)
            return false;

    return true;
}

//==============================================================================
// A/B controls and the state menu

void ZelAudioProcessorEditor::selectSlot (int slot)
{
    slot = juce::jlimit (0, 1, slot);

    if (slot == 0)
        audioProcessor->selectSlotA();
    else
        audioProcessor->selectSlotB();

    // The processor refuses a slot it holds no state for yet (before the host
    // first prepares it); the buttons and the cache then stay with the live one.
    showActiveSlot();
    // The name and bookkeeping follow whichever slot the processor actually made live.
    syncSlotPresetName (activeSlot);
    syncSlotFromProcessor (activeSlot);
    updatePresetDisplay();
}

// Any value other than 1 picks "A".
BarButton& ZelAudioProcessorEditor::slotButton (int slot) { return slot == 1 ? slotBButton : slotAButton; }

void ZelAudioProcessorEditor::flashButton (juce::Component& button, float peakAlpha) { flashOver (button, peakAlpha, 1); }

void ZelAudioProcessorEditor::flashSlotButton (int slot)
{
    // An out-of-range slot means the slot that is not live.
    if (slot < 0 || slot > 1)
        slot = audioProcessor->liveSlot() == 0 ? 1 : 0;

    // A double blink.
    flashOver (slotButton (slot), 0.4f, 2);
}

void ZelAudioProcessorEditor::flashOver (juce::Component& target, float peakAlpha, int repeats)
{
    auto& flash = buttonFlashOverlay;
    flash.fillColour = KitColours::white;
    const auto* bar = dynamic_cast<const BarButton*> (&target);
    // The flash copies the target's corner rounding; a target that is not a bar button gets 12 px
    // on every corner.
    flash.cornerSize = bar != nullptr ? bar->getCornerSize() : 12.0f;

    for (int corner = 0; corner < 4; ++corner)
        flash.cornerFlags[corner] = bar == nullptr || bar->isCornerRounded (corner);

    // The flash moves into the target's parent, so the target's bounds are in the right
    // coordinates; for example, a settings-panel button flashes inside the panel.
    auto* parent = target.getParentComponent() != nullptr ? target.getParentComponent() : this;

    if (flash.getParentComponent() != parent)
    {
        if (auto* previous = flash.getParentComponent())
            previous->removeChildComponent (&flash);

        parent->addChildComponent (flash);
    }

    flash.setBounds (target.getBounds());
    // The peak alpha is clamped to 0..1 before the flash is triggered.
    flash.trigger (60, 260, juce::jlimit (0.0f, 1.0f, peakAlpha), repeats);
    // Keeps an open dialog above the flash.
    keepTopDialogInFront();
}

void ZelAudioProcessorEditor::openStateMenu (int slot, BarButton& button)
{
    if (closing)
        return;

    slot = juce::jlimit (0, 1, slot);

    // At most one menu hangs from the bar.
    closeStateMenu();
    closePresetBrowser();

    // Parsed outside the clipboard's lock.
    const auto pasteEnabled = audioProcessor->isValidSlotState (stateClipboard().loadState());
    const juce::Component::SafePointer<ZelAudioProcessorEditor> self (this);
    // Wraps each action so it runs only while the editor still exists, because the box and its
    // menu can outlive the editor.
    const auto inEditor = [self] (auto action)
    {
        return [self, action]
        {
            if (auto* owner = self.getComponent())
                action (*owner);
        };
    };

    // The first row names the direction: slot 0 copies A to B, slot 1 copies B to A.
    auto menu = std::make_unique<MrvStateMenu> (slot == 0 ? "Copy A to B" : "Copy B to A",
                                                pasteEnabled,
                                                inEditor ([slot] (ZelAudioProcessorEditor& e) { e.copySlotOntoOther (slot); }),
                                                inEditor (
                                                    [slot] (ZelAudioProcessorEditor& e)
                                                    {
                                                        if (e.copyStateToClipboard (slot))
                                                            e.flashSlotButton (slot);
                                                    }),
                                                inEditor (
                                                    [slot] (ZelAudioProcessorEditor& e)
                                                    {
                                                        if (e.pasteStateFromClipboard (slot))
                                                            e.flashButton (e.slotButton (slot), 0.35f);
                                                    }),
                                                inEditor ([slot] (ZelAudioProcessorEditor& e) { e.resetSlotFromMenu (slot); }),
                                                inEditor ([] (ZelAudioProcessorEditor& e) { e.closeStateMenu(); }));

    // The box takes ownership of the menu and hangs from the button's bounds raised by 12 px.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (menu), button.getBounds().translated (0, -12), this);

    if (&box.getLookAndFeel() != calloutLookAndFeel.get())
        box.setLookAndFeel (calloutLookAndFeel.get());

    box.setArrowSize (0.0f);
    // The editor listens to clear its pointer when the box is deleted and to release the bar's
    // hover locks when the box's visibility changes.
    box.addComponentListener (this);
    // Starts transparent and fades in over 150 ms.
    box.setAlpha (0.0f);
    juce::Desktop::getInstance().getAnimator().fadeIn (&box, calloutFadeMs);

    // Recorded so closeStateMenu and restackLayers can find the box.
    stateMenuBox = &box;
    restackLayers();
    keepTopDialogInFront();
}

bool ZelAudioProcessorEditor::isOnMessageThreadElsePost (void (ZelAudioProcessorEditor::*call)())
{
    // Returns true only on the message thread. Elsewhere it posts the same call there, unless
    // closing, and returns false so the caller stops.
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    // Without a message manager nothing is posted.
    if (messageManager == nullptr)
        return false;

    if (messageManager->isThisTheMessageThread())
        return true;

    if (! closing)
        juce::MessageManager::callAsync (
            [self = juce::Component::SafePointer<ZelAudioProcessorEditor> (this), call]
            {
                if (auto* editor = self.getComponent())
                    (editor->*call)();
            });

    return false;
}

void ZelAudioProcessorEditor::closeStateMenu()
{
    if (! isOnMessageThreadElsePost (&ZelAudioProcessorEditor::closeStateMenu))
        return;

    if (auto* box = stateMenuBox.get())
    {
        auto& desktopAnimator = juce::Desktop::getInstance().getAnimator();
        // Any running fade stops where it is.
        desktopAnimator.cancelAnimation (box, false);
        // The listener goes first, so the box's deletion does not call back into
        // componentBeingDeleted.
        box->removeComponentListener (this);
        // The box stops taking clicks while it fades.
        box->setInterceptsMouseClicks (false, false);

        if (closing)
        {
            box->setLookAndFeel (nullptr);
            box->dismiss();
        }
        else
        {
            // Only a showing box fades out; in either case it is hidden at once and dismissed
            // after the fade time.
            if (box->isShowing())
                desktopAnimator.fadeOut (box, calloutFadeMs);

            box->setVisible (false);
            // The look-and-feel is kept for the box, should the editor go first.
            juce::Timer::callAfterDelay (calloutFadeMs,
                                         [fading = juce::Component::SafePointer<juce::CallOutBox> (box), keep = calloutLookAndFeel]
                                         {
                                             if (auto* faded = fading.getComponent())
                                             {
                                                 faded->setLookAndFeel (nullptr);
                                                 faded->dismiss();
                                             }
                                         });
        }
    }

    // Cleared in every case, so a second call finds nothing to close.
    stateMenuBox = nullptr;
}

bool ZelAudioProcessorEditor::copySlotOntoOther (int slot)
{
    const auto other = 1 - slot;

    // A refused copy leaves the cache and the display untouched and shows no flash.
    if (! audioProcessor->copySlot (slot, other))
        return false;

    refreshSlotCache (other);
    // The double blink lands on the slot that received the copy.
    flashSlotButton (other);
    return true;
}

void ZelAudioProcessorEditor::resetSlotFromMenu (int slot)
{
    // Only a successful reset refreshes the cache and flashes the button.
    if (audioProcessor->resetSlotToDefault (slot))
    {
        refreshSlotCache (slot);
        flashButton (slotButton (slot), 0.3f);
    }
}

bool ZelAudioProcessorEditor::copyStateToClipboard (int slot)
{
    slot = juce::jlimit (0, 1, slot);
    const auto index = (size_t) slot;
    StateClipboardEntry entry;

    // With no state for the slot nothing is stored, and the previous entry stays.
    if (! audioProcessor->readSlotState (slot, entry.state))
        return false;

    entry.presetName = presetIdOrDefault (slotPresetNames[index]);
    entry.dirty = cachedSlotDirty[index];
    entry.hasBaseline = cachedSlotHasBaseline[index];
    // The cached baseline goes along as a plain vector, together with the name and the dirty and
    // baseline flags.
    entry.baseline.assign (cachedSlotBaseline[index].begin(), cachedSlotBaseline[index].end());
    stateClipboard().store (std::move (entry));
    return true;
}

bool ZelAudioProcessorEditor::pasteStateFromClipboard (int slot)
{
    slot = juce::jlimit (0, 1, slot);
    // A copy of the whole entry, taken under the clipboard's lock.
    const auto entry = stateClipboard().load();

    // The processor refuses a state it cannot read before it changes anything.
    if (! audioProcessor->writeSlotState (slot, entry.state))
        return false;

    // An empty baseline gives an empty array.
    const juce::Array<float> baseline (entry.baseline.data(), (int) entry.baseline.size());
    // The metadata is written only after the state was accepted; an empty name falls back to the
    // default id.
    audioProcessor->setSlotMetadata (slot, presetIdOrDefault (entry.presetName), entry.dirty, entry.hasBaseline, baseline);
    refreshSlotCache (slot);
    return true;
}

//==============================================================================
// Dialog stack and call-outs

void ZelAudioProcessorEditor::pushEmbeddedDialog (std::unique_ptr<juce::Component> dialog)
{
    // Anywhere else the dialog is deleted here, unshown.
    if (dialog == nullptr || ! juce::MessageManager::existsAndIsCurrentThread() || closing)
        return;

    // Shown first, then pushed. keepTopDialogInFront sizes it to the whole editor and gives it the
    // focus.
    addAndMakeVisible (*dialog);
    dialogStack.push_back (std::move (dialog));
    keepTopDialogInFront();
}

void ZelAudioProcessorEditor::removeEmbeddedDialog (juce::Component* dialog)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (dialog == nullptr || messageManager == nullptr)
        return;

    // Off the message thread the removal is posted with safe pointers, and nothing happens if the
    // dialog is gone by then.
    if (! messageManager->isThisTheMessageThread())
    {
        juce::MessageManager::callAsync (
            [self = juce::Component::SafePointer<ZelAudioProcessorEditor> (this),
             target = juce::Component::SafePointer<juce::Component> (dialog)]
            {
                if (auto* owner = self.getComponent(); owner != nullptr && target != nullptr)
                    owner->removeEmbeddedDialog (target.getComponent());
            });
        return;
    }

    const auto found = std::find_if (dialogStack.begin(), dialogStack.end(), [dialog] (const auto& d) { return d.get() == dialog; });

    // A dialog that is not on the stack is left alone, so a second removal does nothing.
    if (found == dialogStack.end())
        return;

    dialog->setLookAndFeel (nullptr);
    removeChildComponent (dialog);
    // Erasing the owner deletes the dialog; the one below becomes the top and receives the focus.
    dialogStack.erase (found);
    keepTopDialogInFront();
}

// The top is the last one pushed.
juce::Component* ZelAudioProcessorEditor::topDialog() const { return dialogStack.empty() ? nullptr : dialogStack.back().get(); }

void ZelAudioProcessorEditor::keepTopDialogInFront()
{
    auto* top = topDialog();

    if (top == nullptr)
        return;

    // The top dialog fills the whole editor.
    top->setBounds (getLocalBounds());
    top->toFront (true);

    // Focus is grabbed only when the dialog is showing.
    if (top->isShowing())
        top->grabKeyboardFocus();
}

void ZelAudioProcessorEditor::componentVisibilityChanged (juce::Component& component)
{
    // Only call-out boxes matter here.
    if (closing || dynamic_cast<juce::CallOutBox*> (&component) == nullptr)
        return;

    // Deferred through a 1 ms timer; the safe pointer and the closing check drop the release if
    // the editor goes first.
    juce::Timer::callAfterDelay (1,
                                 [self = juce::Component::SafePointer<ZelAudioProcessorEditor> (this)]
                                 {
                                     if (auto* owner = self.getComponent(); owner != nullptr && ! owner->closing)
                                         owner->releasePresetBarHoverLocks();
                                 });
}

void ZelAudioProcessorEditor::componentBeingDeleted (juce::Component& component)
{
    if (closing)
        return;

    // Recognised by address: a box being deleted is no longer a CallOutBox.
    if (presetBrowserBox.refersTo (component))
        presetBrowserBox = nullptr;

    if (stateMenuBox.refersTo (component))
        stateMenuBox = nullptr;

    // Any box deletion releases the bar's hover locks, unless the browser is still showing.
    releasePresetBarHoverLocks();
}

void ZelAudioProcessorEditor::releasePresetBarHoverLocks()
{
    // The locks stay while the browser is showing.
    if (auto* box = presetBrowserBox.get(); box != nullptr && box->isShowing())
        return;

    for (auto* button : { &previousPresetButton, &presetDisplayButton, &nextPresetButton })
        button->getProperties().set ("menuHoverLock", false);

    // While closing, the hover is reset at once; otherwise it eases to zero on every button not
    // under the pointer.
    if (closing)
    {
        for (auto* button : { &previousPresetButton, &presetDisplayButton, &nextPresetButton })
            button->resetHover();
    }
    else
    {
        clearPresetBarHover();
    }
}

void ZelAudioProcessorEditor::clearPresetBarHover()
{
    const auto mouse = juce::Desktop::getMousePosition();

    // A button under the pointer keeps its hover.
    for (auto* button : { &previousPresetButton, &presetDisplayButton, &nextPresetButton })
        if (! button->getScreenBounds().contains (mouse))
            button->setHoverTarget (0.0f);
}

void ZelAudioProcessorEditor::closePresetBrowser()
{
    if (! isOnMessageThreadElsePost (&ZelAudioProcessorEditor::closePresetBrowser))
        return;

    if (auto* box = presetBrowserBox.get())
    {
        // The fade jumps to its end before the box is hidden and dismissed; unlike the state menu,
        // the browser closes without a fade.
        juce::Desktop::getInstance().getAnimator().cancelAnimation (box, true);
        box->removeComponentListener (this);
        // Hidden first: without its look-and-feel it would show as a default bubble until dismissed.
        box->setVisible (false);
        box->setLookAndFeel (nullptr);
        box->dismiss();
    }

    presetBrowserBox = nullptr;
    // The pointer is already cleared, so the bar's locks are released now.
    releasePresetBarHoverLocks();
}

//==============================================================================
// Preset browser and preset flows

void ZelAudioProcessorEditor::togglePresetBrowser (juce::uint32 nowMs)
{
    if (closing)
        return;

    // The click that closes the browser must not open it again at once.
    if (presetBrowserBox.get() != nullptr)
    {
        closePresetBrowser();
        // Armed only on a close, so a press that closes the browser cannot reopen it at once.
        armPresetBrowserReopenGuard (nowMs);
    }
    else if (! isPresetBrowserReopenBlocked (nowMs))
    {
        openPresetBrowser();
    }
}

bool ZelAudioProcessorEditor::isPresetBrowserReopenBlocked (juce::uint32 nowMs) const
{
    // The time left as an unsigned difference, so the counter may wrap in between.
    const auto remaining = (juce::uint32) (presetBrowserReopenDeadline - nowMs);
    // Blocked only while the guard is armed and 1..220 ms remain. Armed at 1000, the deadline is
    // 1220: at 1100, 120 ms remain and the browser stays closed; at 1220, 0 remain and it may
    // open; at 1300 the difference wraps to a huge value and it may open.
    return presetBrowserReopenGuardArmed && remaining != 0 && remaining <= browserReopenGuardMs;
}

void ZelAudioProcessorEditor::armPresetBrowserReopenGuard (juce::uint32 nowMs)
{
    // The deadline may wrap around; isPresetBrowserReopenBlocked allows for that.
    presetBrowserReopenDeadline = nowMs + browserReopenGuardMs;
    presetBrowserReopenGuardArmed = true;
}

void ZelAudioProcessorEditor::openPresetBrowser()
{
    if (closing)
        return;

    // At most one call-out hangs from the bar, so the state menu closes first.
    closeStateMenu();

    if (! presetListScanned)
        rescanPresetList();

    const juce::Component::SafePointer<ZelAudioProcessorEditor> self (this);
    // The active id marks the current row, and the factory test on it is passed to the content as
    // well.
    const auto activeId = activePresetId();
    auto content = std::make_unique<MrvDialog::PresetCalloutContent> (
        PresetOrdering::browserRows (groupPresetEntries(), activeId),
        [self] (const juce::String& presetId)
        {
            if (auto* owner = self.getComponent())
                owner->loadPresetIntoActiveSlot (presetId);
        },
        [self]
        {
            if (auto* owner = self.getComponent())
                owner->showSavePresetDialog();
        },
        [self]
        {
            if (auto* owner = self.getComponent())
                owner->confirmDeletePreset();
        },
        ! isFactoryPresetPath (activeId),
        expandedFolders,
        [self]
        {
            if (auto* owner = self.getComponent())
                owner->closePresetBrowser();
        });

    // The bar stays highlighted while its menu hangs from it.
    for (auto* button : { &previousPresetButton, &presetDisplayButton, &nextPresetButton })
    {
        button->getProperties().set ("menuHoverLock", true);
        button->setHoverTarget (1.0f);
    }

    // The anchor lies 80 px left of "<" and 6 px below the display; with the layout in resized
    // that is x 54, y 55.
    const juce::Point<int> anchor (previousPresetButton.getX() - browserLeftOfPrevious,
                                   presetDisplayButton.getBottom() + browserGapBelowDisplay);
    const auto height = content->getHeight();
    // The content gets the fixed 406 px width and keeps its own height.
    content->setSize (browserWidth, height);
    const juce::Component::SafePointer<MrvDialog::PresetCalloutContent> browser (content.get());

    auto& box =
        juce::CallOutBox::launchAsynchronously (std::move (content), { anchor.x, presetDisplayButton.getBottom(), browserWidth, 1 }, this);

    if (&box.getLookAndFeel() != calloutLookAndFeel.get())
        box.setLookAndFeel (calloutLookAndFeel.get());

    box.setArrowSize (0.0f);
    box.addComponentListener (this);
    // Resized to 406 px by the content's height, then moved onto the anchor.
    box.setBounds (box.getX(), box.getY(), browserWidth, height);
    repositionPresetBrowser (self, &box, browser, anchor);

    // The box places itself again once it has settled; put it back then.
    for (const auto delayMs : { 1, 16 })
        juce::Timer::callAfterDelay (delayMs,
                                     [self, safeBox = juce::Component::SafePointer<juce::CallOutBox> (&box), browser, anchor]
                                     { repositionPresetBrowser (self, safeBox, browser, anchor); });

    box.setAlpha (0.0f);
    juce::Desktop::getInstance().getAnimator().fadeIn (&box, calloutFadeMs);

    // Recorded so togglePresetBrowser sees the browser as open.
    presetBrowserBox = &box;
    restackLayers();
}

void ZelAudioProcessorEditor::repositionPresetBrowser (juce::Component::SafePointer<ZelAudioProcessorEditor> editor,
                                                       juce::Component::SafePointer<juce::CallOutBox> safeBox,
                                                       juce::Component::SafePointer<MrvDialog::PresetCalloutContent> content,
                                                       juce::Point<int> anchorInEditor)
{
    auto* owner = editor.getComponent();
    auto* box = safeBox.getComponent();

    if (owner == nullptr || box == nullptr)
        return;

    auto* parent = box->getParentComponent();
    // The anchor is converted into the box's parent's coordinates, or into screen coordinates when
    // the box has no parent.
    const auto position = parent != nullptr ? parent->getLocalPoint (owner, anchorInEditor) : owner->localPointToGlobal (anchorInEditor);
    box->setTopLeftPosition (position);

    if (auto* browser = content.getComponent())
        browser->setAnchorPosition (position);
}

// The slot is clamped, so an out-of-range activeSlot still reads A or B.
juce::String ZelAudioProcessorEditor::activePresetId() const { return slotPresetNames[(size_t) juce::jlimit (0, 1, activeSlot)]; }

void ZelAudioProcessorEditor::loadPresetIntoActiveSlot (const juce::String& presetId)
{
    if (presetManager == nullptr)
        return;

    // The browser closes before any loading or message.
    closePresetBrowser();

    auto id = presetId.trim();

    // An empty id loads whichever default defaultPresetPath finds.
    if (id.isEmpty())
        id = defaultPresetPath();

    // The requested id is kept for the messages, because id may change below.
    const auto wanted = id;
    auto file = presetManager->presetFileForId (id);
    auto fellBack = false;

    // A preset whose file has gone gives way to the default preset.
    for (const auto* fallback : { PresetOrdering::defaultPresetId, "Default" })
    {
        if (isLoadablePresetFile (file) || id.equalsIgnoreCase (fallback))
            continue;

        if (const auto candidate = presetManager->presetFileForId (fallback); isLoadablePresetFile (candidate))
        {
            id = fallback;
            file = candidate;
            fellBack = true;
        }
    }

    // Nothing is loaded, so the slot keeps its preset and its parameters.
    if (! isLoadablePresetFile (file))
    {
        // The message names the wanted preset and no fallback, since nothing was loaded.
        showMessage (PresetDialogTexts::presetMissing (presetDisplayName (wanted), {}));
        return;
    }

    if (! presetManager->loadPresetFile (file, PresetManager::BypassOnLoad::keepLive))
    {
        // Named by the file that was read: after a fallback that is not the wanted one.
        showMessage (PresetDialogTexts::presetUnreadable (presetDisplayName (id)));
        return;
    }

    // The id of the file that was read, as the processor records it.
    id = presetManager->presetIdForFile (file);
    const auto slot = juce::jlimit (0, 1, activeSlot);
    slotPresetNames[(size_t) slot] = id;
    // Recorded both in the editor's cache and in the processor.
    audioProcessor->setSlotPresetName (slot, id);
    // The labels are redrawn from the parameters the preset just set.
    syncFromParameters();
    updateLimiterLabel();
    updateFilterAndPhaseLabels();
    updateChannelModeLabel();

    flashPresetDisplay();
    // Recaptured after the load, so the new preset's values become the slot's baseline.
    recaptureSlotBaseline (slot);
    updatePresetDisplay();

    // After a fallback, the user is told which preset was loaded instead of the one asked for.
    if (fellBack)
        showMessage (PresetDialogTexts::presetMissing (presetDisplayName (wanted), presetDisplayName (id)));
}

void ZelAudioProcessorEditor::flashPresetDisplay()
{
    // The flash takes the display's bounds and is raised above the bar before it fires.
    presetFlashOverlay.setBounds (presetDisplayButton.getBounds());
    presetFlashOverlay.toFront (false);
    presetFlashOverlay.trigger (50, 300, 0.4f, 1);
    keepTopDialogInFront();
}

void ZelAudioProcessorEditor::showSavePresetDialog()
{
    if (! presetListScanned)
        rescanPresetList();

    // Proposes "My Preset", or the active preset's name unless it is the default; for example, an
    // active "User/Lead" proposes "Lead".
    juce::String initialText = "My Preset";

    if (const auto active = activePresetId().trim(); active.isNotEmpty() && ! active.equalsIgnoreCase (PresetOrdering::defaultPresetId))
        if (const auto name = presetDisplayName (active).trim(); name.isNotEmpty())
            initialText = name;

    const juce::Component::SafePointer<ZelAudioProcessorEditor> self (this);
    const auto prompt = PresetDialogTexts::saveNamePrompt();
    MrvDialog::showPresetNameDialog (this,
                                     prompt.title,
                                     prompt.message,
                                     initialText,
                                     [self] (int result, const juce::String& text) { saveWithOverwriteCheck (self, result, text); });
}

void ZelAudioProcessorEditor::saveWithOverwriteCheck (juce::Component::SafePointer<ZelAudioProcessorEditor> editor,
                                                      int result,
                                                      const juce::String& text)
{
    auto* owner = editor.getComponent();

    if (owner == nullptr)
        return;

    // Only result 1 saves; any other answer cancels and just repaints.
    if (result != 1 || owner->presetManager == nullptr)
    {
        owner->repaint();
        return;
    }

    juce::String error;
    // A name that cleans to nothing is reported as invalid and saves nothing.
    const auto name = PresetManager::sanitisePresetName (text, error);

    if (name.isEmpty())
    {
        owner->showMessage (PresetDialogTexts::invalidName());
        owner->repaint();
        return;
    }

    // The very file the save will write, so a name that cleans to an
    // existing preset's asks before replacing it.
    const auto target = owner->presetManager->presetFileForId ("User/" + name.trim());

    // Without an existing file under that name, the save goes ahead without asking.
    if (! isLoadablePresetFile (target))
    {
        owner->savePreset (name);
        owner->repaint();
        return;
    }

    // The question names the file that was found.
    const auto question = PresetDialogTexts::overwriteQuestion (target.getFileNameWithoutExtension());
    MrvDialog::showConfirmDialog (owner,
                                  question.title,
                                  question.message,
                                  "OVERWRITE",
                                  "CANCEL",
                                  [editor, name] (int answer)
                                  {
                                      if (auto* e = editor.getComponent())
                                      {
                                          // Only the confirming answer overwrites; any other
                                          // answer just repaints.
                                          if (answer == 1)
                                              e->savePreset (name);

                                          e->repaint();
                                      }
                                  });
}

void ZelAudioProcessorEditor::savePreset (const juce::String& name)
{
    if (presetManager == nullptr)
        return;

    juce::String savedId;
    const auto result = presetManager->saveUserPreset (name, savedId);

    // After a save, the list is rescanned and the saved id is loaded, which puts it into the
    // active slot and recaptures its baseline.
    if (result.wasOk())
    {
        rescanPresetList();
        loadPresetIntoActiveSlot (savedId);
        return;
    }

    // The result's code picks the text, and an unknown code gives the generic "Save Failed".
    showMessage (PresetDialogTexts::saveFailure (result.code));
}

void ZelAudioProcessorEditor::confirmDeletePreset()
{
    if (! presetListScanned)
        rescanPresetList();

    const auto id = activePresetId();

    // With no active id the user is told there is nothing to delete, and no question is asked.
    if (id.isEmpty())
    {
        showMessage (PresetDialogTexts::noPresetToDelete());
        return;
    }

    // Factory presets are refused before any question.
    if (isFactoryPresetPath (id))
    {
        showMessage (PresetDialogTexts::factoryPresetNotDeletable());
        return;
    }

    // The dialog names this preset, so this is the one the answer deletes.
    const auto question = PresetDialogTexts::deleteQuestion (presetDisplayName (id));
    MrvDialog::showConfirmDialog (this,
                                  question.title,
                                  question.message,
                                  "Delete",
                                  "Cancel",
                                  [self = juce::Component::SafePointer<ZelAudioProcessorEditor> (this), id] (int answer)
                                  { deleteConfirmedPreset (self, answer, id); });
}

void ZelAudioProcessorEditor::deleteConfirmedPreset (juce::Component::SafePointer<ZelAudioProcessorEditor> editor,
                                                     int result,
                                                     const juce::String& presetId)
{
    auto* owner = editor.getComponent();

    if (owner == nullptr)
        return;

    if (result == 1 && owner->presetManager != nullptr && presetId.isNotEmpty())
    {
        const auto& library = *owner->presetManager;
        const auto file = library.presetFileForId (presetId);
        // A user preset is an existing file under the user folder and not under the factory
        // folder.
        const auto isUserPreset =
            file.existsAsFile() && file.isAChildOf (library.getUserFolder()) && ! file.isAChildOf (library.getFactoryFolder());
        // A non-empty path with nothing on disk counts as already deleted.
        const auto alreadyGone = file.getFullPathName().isNotEmpty() && ! file.exists();

        // A preset that stays is reported, and nothing is loaded in its place.
        if (! alreadyGone && (! isUserPreset || ! file.deleteFile()))
        {
            const auto name = presetDisplayName (presetId);
            owner->showMessage (isUserPreset ? PresetDialogTexts::deleteFailed (name) : PresetDialogTexts::deleteRefused (name));
            owner->repaint();
            return;
        }

        // The list is rescanned once the preset is gone, so it no longer shows.
        owner->rescanPresetList();

        // The default takes the deleted preset's place; a slot made live
        // while the question was open keeps its own preset.
        if (owner->activePresetId().trim().equalsIgnoreCase (presetId.trim()))
            owner->loadPresetIntoActiveSlot (PresetOrdering::defaultPresetId);
    }

    owner->repaint();
}

void ZelAudioProcessorEditor::showMessage (const PresetDialogText& text)
{
    // A message box with only "OK", no second button and no callback.
    MrvDialog::showConfirmDialog (this, text.title, text.message, "OK", {}, nullptr);
}

//==============================================================================
// Teardown

void ZelAudioProcessorEditor::disconnectControls()
{
    // The lambdas that capture the editor are cleared first.
    settingsButton.onClick = nullptr;
    panelToggleHitbox.onClick = nullptr;
    slotAButton.onRightClick = nullptr;
    slotBButton.onRightClick = nullptr;

    clearSmallKnobCallbacks();

    // Ends a drag or wheel gesture still open before the callbacks go.
    delayControl.setCallbacks (nullptr, nullptr, nullptr, nullptr);

    // Removes every button listener the constructor added, all thirteen of them.
    for (auto* button : { &previousPresetButton,
                          &nextPresetButton,
                          &presetDisplayButton,
                          &slotAButton,
                          &slotBButton,
                          &settingsButton,
                          &manualButton,
                          &websiteButton,
                          &shortcutsButton,
                          &channelModeButton,
                          &limiterModeButton,
                          &polarityButton,
                          &filterPlacementButton })
        button->removeListener (this);
}

void ZelAudioProcessorEditor::clearSmallKnobCallbacks()
{
    // These lambdas capture the captions by reference.
    for (auto* knob : { &hpfKnob, &mixKnob, &lpfKnob })
    {
        knob->onValueChange = nullptr;
        knob->onDragStart = nullptr;
        knob->onDragEnd = nullptr;
    }
}

void ZelAudioProcessorEditor::destroyAttachments()
{
    // Every slider attachment goes first, then the button attachments; the limiter has none to
    // reset.
    for (auto* attachment : { &driveAttachment,
                              &amountAttachment,
                              &freqAttachment,
                              &inputGainAttachment,
                              &outputGainAttachment,
                              &hpfAttachment,
                              &lpfAttachment,
                              &mixAttachment })
        attachment->reset();

    for (auto* attachment : { &bypassAttachment, &polarityAttachment, &filterPlacementAttachment, &channelModeAttachment })
        attachment->reset();
}

void ZelAudioProcessorEditor::releaseWidgetState()
{
    // The knobs drop the shared small-knob look-and-feel, and the captions stop pointing at the
    // knobs.
    for (auto* knob : { &hpfKnob, &mixKnob, &lpfKnob })
        knob->setLookAndFeel (nullptr);

    for (auto* caption : { &hpfTextOverlay, &mixTextOverlay, &lpfTextOverlay })
        caption->slider = nullptr;
}

//==============================================================================

juce::AudioProcessorEditor* ZelAudioProcessor::createEditor() { return new ZelAudioProcessorEditor (*this); }
