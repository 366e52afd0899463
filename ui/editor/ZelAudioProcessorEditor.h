#pragma once

#include "BarButton.h"
#include "CallOutBoxPointer.h"
#include "DadaLookAndFeel.h"
#include "DialogStack.h"
#include "EphemeralOverlay.h"
#include "FontSet.h"
#include "GestureEndingSliderAttachment.h"
#include "IOVerticalSlider.h"
#include "InfoPanel.h"
#include "InteractiveSlider.h"
#include "MissedReleaseWatcher.h"
#include "MorvanePanelToggleHitboxButton.h"
#include "MsDelayForPhaseControl.h"
#include "PresetCalloutContent.h"
#include "PresetDialogTexts.h"
#include "PresetOrdering.h"
#include "SimpleVUMeter.h"
#include "SmallKnobTextOverlay.h"
#include "ToggleImageButton.h"
#include "TransparentCalloutLookAndFeel.h"
#include "processor/ZelAudioProcessor.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

/** Holds the editor's look-and-feel in a base that is built before the editor's
    component and destroyed after it, so neither the window nor any of its
    children outlives it, whichever thread the host deletes the editor on. */
struct EditorLookAndFeelHolder
{
    DadaLookAndFeel dadaLookAndFeel;
};

/** The plug-in's window: a fixed 512 x 528 pedal drawn over one bitmap, with
    the pedal knobs, the gain faders and their meters, the foot switch and its
    light, the top bar for presets and slots, the info and settings panels and
    the flash overlays. One 16 ms timer animates the window and follows the
    parameters; slot and preset changes arrive through the processor's change
    broadcaster. Dialogs are shown inside the window, on a stack of its own.
    Message thread only. */
class ZelAudioProcessorEditor :
    private EditorLookAndFeelHolder,
    public juce::AudioProcessorEditor,
    public MrvDialog::DialogStack,
    private juce::Button::Listener,
    private juce::ChangeListener,
    private juce::AsyncUpdater,
    private juce::Timer,
    private juce::ComponentListener
{
public:
    explicit ZelAudioProcessorEditor (ZelAudioProcessor& processorToEdit);
    ~ZelAudioProcessorEditor() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void focusGained (FocusChangeType cause) override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;

    // The commands behind the keyboard shortcuts.
    static constexpr int toggleSettingsCommandId = 0xC711;
    static constexpr int toggleSlotCommandId = 0xC712;
    static constexpr int toggleBypassCommandId = 0xC713;
    static constexpr int copySlotCommandId = 0xC714;
    static constexpr int togglePresetBrowserCommandId = 0xC71A;
    static constexpr int nextPresetCommandId = 0xC71B;
    static constexpr int previousPresetCommandId = 0xC71C;

    /** The command a key stands for, 0 for none: I, A, B, C and P in either
        case and with any modifier, Shift+Right and Shift+Left. */
    static int shortcutCommandFor (const juce::KeyPress& key);

    /** Steps a three-choice parameter to its next index, wrapping, inside one
        gesture; returns the new index. */
    static int cycleChoiceParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    /** One run of the timer's work at a given millisecond-counter time: the
        end of a drag whose release went elsewhere, animations and parameter
        sync on every call, activity, bus layout and meters at most once per 16 ms. */
    void tick (juce::uint32 nowMs);

    /** The hpf and lpf knobs' texts: "OFF" at their extreme positions, else whole hertz. */
    static juce::String hpfValueText (double value);
    static juce::String lpfValueText (double value);

    /** The colour pair (background, text) of a settings toggle. */
    static std::pair<juce::Colour, juce::Colour> toggleColours (bool on);

    /** The index 0..2 of a three-choice parameter, 0 when it is missing. */
    static int getChoiceIndex (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    // Embedded dialogs: only the top one is placed, in front and focused.
    void pushEmbeddedDialog (std::unique_ptr<juce::Component> dialog) override;
    void removeEmbeddedDialog (juce::Component* dialog) override;

    /** Whether a keyboard shortcut may act now: the shortcuts are switched
        on, no dialog is open and no text field holds the keyboard focus, so
        typed letters never switch slots or toggle bypass behind a dialog. */
    bool shortcutsMayAct() const;

private:
    /** Closes the info panel on a click anywhere outside it. */
    class MorvaneGlobalMouseCloser : public juce::MouseListener
    {
    public:
        explicit MorvaneGlobalMouseCloser (ZelAudioProcessorEditor& owner) : editor (&owner) {}

        void mouseDown (const juce::MouseEvent& event) override;

        const juce::Component::SafePointer<ZelAudioProcessorEditor> editor;
    };

    using SliderAttachment = GestureEndingSliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    static constexpr int numTracked = ZelAudioProcessor::numTracked;

    // Construction
    void cacheParameterPointers();
    void setupPedalKnob (InteractiveSlider& knob);
    static void setupSmallKnob (InteractiveSlider& knob);
    void setDoubleClickToParameterDefault (juce::Slider& slider, const juce::String& parameterId);
    void attachKnobTextOverlay (SmallKnobTextOverlay& overlay, InteractiveSlider& knob, const juce::String& name, int kind);
    void addBarButton (BarButton& button, bool clickingTogglesState);
    std::unique_ptr<SliderAttachment> makeSliderAttachment (const char* parameterId, juce::Slider& slider);
    std::unique_ptr<ButtonAttachment> makeButtonAttachment (const char* parameterId, juce::Button& button);
    void setupSmallKnobs();
    void setupSettingsPanel();
    void setupTopBar();
    void setupOverlays();

    // Layout and painting
    void restackLayers();
    void drawBackground (juce::Graphics& g) const;

    // Timer and sync
    void timerCallback() override;
    void tickAnimations (juce::uint32 nowMs);
    void syncFromParameters();
    void syncFromParameters (juce::uint32 nowMs);
    void showBypassOverlay (bool bypassed, juce::uint32 nowMs);
    void updateChannelModeLabel();
    void updateFilterAndPhaseLabels();
    void updateLimiterLabel();
    void updatePresetDisplay();
    void updateShortcutsToggle();
    int limiterIndex() const;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void handleAsyncUpdate() override;
    void followVisibility();

    // Slot cache
    bool snapshotSlotBaseline (int slot);
    void syncSlotPresetName (int slot);
    void syncSlotFromProcessor (int slot);
    void recaptureSlotBaseline (int slot);
    void refreshSlotCache (int slot);
    void copySlotBookkeepingFromProcessor (int slot);
    void copyBaselineFromProcessor (size_t slot);
    void showActiveSlot();

    // A/B controls and the state menu
    void selectSlot (int slot);
    BarButton& slotButton (int slot);
    void flashButton (juce::Component& button, float peakAlpha);
    void flashSlotButton (int slot);
    void flashOver (juce::Component& target, float peakAlpha, int repeats);
    void openStateMenu (int slot, BarButton& button);
    void closeStateMenu();
    /** Copies the slot onto the other one; on success the other one is refreshed and blinks. */
    bool copySlotOntoOther (int slot);
    void resetSlotFromMenu (int slot);
    bool copyStateToClipboard (int slot);
    bool pasteStateFromClipboard (int slot);

    // Dialog stack and call-outs
    /** True on the message thread; elsewhere the call is posted there (unless
        the editor is closing) and it is false. Nothing without a message manager. */
    bool isOnMessageThreadElsePost (void (ZelAudioProcessorEditor::*call)());
    /** The dialog on top of the stack, or null. */
    juce::Component* topDialog() const;
    void keepTopDialogInFront();
    void componentVisibilityChanged (juce::Component& component) override;
    void componentBeingDeleted (juce::Component& component) override;
    void releasePresetBarHoverLocks();
    void clearPresetBarHover();
    void closePresetBrowser();

    // Preset list
    void rescanPresetList();
    PresetGroups groupPresetEntries() const;
    bool presetFileExists (const juce::String& presetId) const;
    juce::String defaultPresetPath();

    // Panels, buttons and keys
    void toggleInfoPanel();
    void setSettingsPanelOpen (bool open);
    bool isOutsideOpenPanel (juce::Point<int> screenPosition) const;
    /** The outside-click rule shared by the global closer and mouseDown; true
        when the click was seen already or closes the info panel. */
    bool closeInfoPanelOnOutsideClick (const juce::MouseEvent& event);
    void buttonClicked (juce::Button* button) override;
    void stepPreset (int step);
    void copyLiveSlotOntoOther();
    void toggleBypass();

    // Preset browser and preset flows
    void togglePresetBrowser (juce::uint32 nowMs = juce::Time::getMillisecondCounter());
    bool isPresetBrowserReopenBlocked (juce::uint32 nowMs = juce::Time::getMillisecondCounter()) const;
    void armPresetBrowserReopenGuard (juce::uint32 nowMs = juce::Time::getMillisecondCounter());
    void openPresetBrowser();
    static void repositionPresetBrowser (juce::Component::SafePointer<ZelAudioProcessorEditor> editor,
                                         juce::Component::SafePointer<juce::CallOutBox> safeBox,
                                         juce::Component::SafePointer<MrvDialog::PresetCalloutContent> content,
                                         juce::Point<int> anchorInEditor);
    juce::String activePresetId() const;
    void loadPresetIntoActiveSlot (const juce::String& presetId);
    void flashPresetDisplay();
    void showSavePresetDialog();
    static void saveWithOverwriteCheck (juce::Component::SafePointer<ZelAudioProcessorEditor> editor, int result, const juce::String& text);
    /** Saves the live state as a user preset and loads it; a failure is shown. */
    void savePreset (const juce::String& name);
    void confirmDeletePreset();
    static void
        deleteConfirmedPreset (juce::Component::SafePointer<ZelAudioProcessorEditor> editor, int result, const juce::String& presetId);
    /** A message with an OK button only. */
    void showMessage (const PresetDialogText& text);

    // Teardown
    void disconnectControls();
    void clearSmallKnobCallbacks();
    void destroyAttachments();
    void releaseWidgetState();

    std::array<juce::String, 2> slotPresetNames { PresetOrdering::defaultPresetId, PresetOrdering::defaultPresetId };
    int activeSlot = 0;
    std::array<bool, 2> cachedSlotDirty {};
    std::array<std::array<float, numTracked>, 2> cachedSlotBaseline {};
    std::array<bool, 2> cachedSlotHasBaseline {};
    std::array<juce::RangedAudioParameter*, numTracked> editorTrackedParameters {};
    juce::RangedAudioParameter* bypassParameter = nullptr;
    juce::RangedAudioParameter* filterParameter = nullptr;
    juce::RangedAudioParameter* polarityParameter = nullptr;
    juce::RangedAudioParameter* channelModeParameter = nullptr;
    juce::RangedAudioParameter* limiterParameter = nullptr;
    juce::AudioParameterChoice* limiterChoice = nullptr;
    bool bypassShown = false, filterShown = false, polarityShown = false, channelModeShown = false;
    int limiterIndexShown = -1;
    ZelAudioProcessor* audioProcessor;
    juce::Image backgroundImage, scaledBackground;
    PresetManager* presetManager;
    std::vector<PresetListEntry> presetEntries;
    bool presetListScanned = false;
    std::shared_ptr<PresetFolderState> expandedFolders = std::make_shared<PresetFolderState>();
    std::atomic<bool> slotsChanged { false };
    int busInputChannels = -1, busOutputChannels = -1;
    juce::uint32 lastSlowTick = 0;
    std::vector<std::unique_ptr<juce::Component>> dialogStack;
    juce::Image ledImage, toggleImage;
    juce::ImageComponent ledImageComponent;
    InteractiveSlider driveKnob, amountKnob, freqKnob;
    bool audioActiveCopy = true;
    IOVerticalSlider inputSlider { "IN" }, outputSlider { "OUT" };
    SimpleVUMeter inputMeter, outputMeter;
    ToggleImageButton bypassButton { "bypassOn" };
    BarButton presetDisplayButton { "Default", fontMedium (17.0f) };
    BarButton previousPresetButton { "<", fontMedium (18.0f) }, nextPresetButton { ">", fontMedium (18.0f) };
    BarButton slotAButton { "A", fontMedium (18.0f) }, slotBButton { "B", fontMedium (18.0f) };
    BarButton settingsButton { "+", fontMedium (23.0f) };
    BarButton channelModeButton { "STEREO", fontMedium (15.0f) }, limiterModeButton { "SAFE", fontMedium (15.0f) },
        polarityButton { "PH 0", fontMedium (15.0f) };
    MsDelayForPhaseControl delayControl;
    BarButton filterPlacementButton { "FILTERS: POST", fontMedium (15.0f) };
    std::unique_ptr<SliderAttachment> driveAttachment, amountAttachment, freqAttachment, inputGainAttachment, outputGainAttachment,
        hpfAttachment, lpfAttachment, mixAttachment;
    std::unique_ptr<ButtonAttachment> bypassAttachment, polarityAttachment, filterPlacementAttachment, channelModeAttachment;
    CallOutBoxPointer presetBrowserBox, stateMenuBox;
    juce::uint32 presetBrowserReopenDeadline = 0;
    bool presetBrowserReopenGuardArmed = false;
    std::unique_ptr<juce::KeyListener> keyListener;
    std::shared_ptr<TransparentCalloutLookAndFeel> calloutLookAndFeel = sharedTransparentCalloutLookAndFeel();
    std::unique_ptr<MorvaneHitboxLNF> hitboxLookAndFeel;
    bool closing = false;
    InfoPanel infoPanel;
    MorvanePanelToggleHitboxButton panelToggleHitbox;
    InfoPanel settingsPanel;
    BarButton manualButton { "MANUAL", fontMedium (15.0f) }, websiteButton { "WEBSITE", fontMedium (15.0f) },
        shortcutsButton { "SHORTCUTS", fontMedium (15.0f) };
    MorvaneGlobalMouseCloser globalMouseCloser { *this };
    juce::uint32 lastClickTime = 0;
    juce::Point<int> lastClickPosition;
    bool globalCloserRegistered = false;
    InteractiveSlider hpfKnob, mixKnob, lpfKnob;
    SmallKnobTextOverlay hpfTextOverlay, mixTextOverlay, lpfTextOverlay;
    EphemeralOverlay bypassOverlay, presetFlashOverlay, buttonFlashOverlay;
    bool bypassOverlayShown = false;
    juce::Label versionLabel;
    // Ends a drag whose release went to another window while this one was hidden.
    MissedReleaseWatcher missedReleaseWatcher { *this };
    /** Opens a web page in the system's browser. */
    std::function<void (const juce::URL&)> openWebPage = [] (const juce::URL& url) { url.launchInDefaultBrowser(); };
    juce::ComponentAnimator animator;

    // Lets the screenshot program and the tests look inside.
    friend struct EditorProbe;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZelAudioProcessorEditor)
};
