/*
 * Gives tools direct access to a ZelAudioProcessorEditor's members. A probe holds only a reference
 * to one editor and forwards each call to the member or method it names, so it has no state of its
 * own and is cheap to make anew, as EditorScene::probe does on every call. The editor must outlive
 * every probe made from it. Name lookups go through placedChildren, a fixed list built on each
 * call. The other methods read caches, drive buttons, dialogs and the preset browser, or replace
 * hooks such as the pointer-button reader and the web-page opener.
 */
#pragma once

#include "MrvStateMenu.h"
#include "ZelAudioProcessorEditor.h"

#include <vector>

/** Reaches inside the editor for the screenshot program, the gallery and the
    tests: its children by member name, its caches and its preset list. */
struct EditorProbe
{
    // Keeps a reference only; nothing is copied or owned.
    explicit EditorProbe (ZelAudioProcessorEditor& editorToProbe) : editor (editorToProbe) {}

    // A component of the editor paired with the member name under which placedChildren lists it;
    // name points at a string literal, so it stays valid for the program's life.
    struct NamedChild
    {
        const char* name;
        juce::Component* component;
    };

    /** Every placed child, the panels' children included, in layout order. */
    std::vector<NamedChild> placedChildren() const
    {
        // The list is built anew on every call and its entries point into the editor, so they are
        // valid only while that editor lives; callers see children in the order of these entries.
        auto& e = editor;
        return {
            { "previousPresetButton", &e.previousPresetButton },
            { "presetDisplayButton", &e.presetDisplayButton },
            { "nextPresetButton", &e.nextPresetButton },
            { "slotAButton", &e.slotAButton },
            { "slotBButton", &e.slotBButton },
            { "settingsButton", &e.settingsButton },
            { "driveKnob", &e.driveKnob },
            { "amountKnob", &e.amountKnob },
            { "freqKnob", &e.freqKnob },
            { "ledImageComponent", &e.ledImageComponent },
            { "bypassButton", &e.bypassButton },
            { "inputMeter", &e.inputMeter },
            { "outputMeter", &e.outputMeter },
            { "inputSlider", &e.inputSlider },
            { "outputSlider", &e.outputSlider },
            { "panelToggleHitbox", &e.panelToggleHitbox },
            { "infoPanel", &e.infoPanel },
            { "manualButton", &e.manualButton },
            { "websiteButton", &e.websiteButton },
            { "shortcutsButton", &e.shortcutsButton },
            { "settingsPanel", &e.settingsPanel },
            { "channelModeButton", &e.channelModeButton },
            { "limiterModeButton", &e.limiterModeButton },
            { "polarityButton", &e.polarityButton },
            { "delayControl", &e.delayControl },
            { "filterPlacementButton", &e.filterPlacementButton },
            { "hpfKnob", &e.hpfKnob },
            { "mixKnob", &e.mixKnob },
            { "lpfKnob", &e.lpfKnob },
            { "hpfTextOverlay", &e.hpfTextOverlay },
            { "mixTextOverlay", &e.mixTextOverlay },
            { "lpfTextOverlay", &e.lpfTextOverlay },
            { "versionLabel", &e.versionLabel },
            { "bypassOverlay", &e.bypassOverlay },
            { "presetFlashOverlay", &e.presetFlashOverlay },
            { "buttonFlashOverlay", &e.buttonFlashOverlay },
        };
    }

    /** The name of a direct child of the editor, or empty. */
    juce::String nameOf (const juce::Component* child) const
    {
        // Linear search by address over placedChildren. A component not on that list, null
        // included, yields an empty string, and the first entry with that address wins.
        for (const auto& named : placedChildren())
            if (named.component == child)
                return named.name;

        return {};
    }

    // Each accessor below returns the editor's own member by reference, so whatever is done
    // through it acts on the live editor.
    BarButton& presetDisplay() const { return editor.presetDisplayButton; }
    BarButton& previousPreset() const { return editor.previousPresetButton; }
    BarButton& nextPreset() const { return editor.nextPresetButton; }
    BarButton& manualButton() const { return editor.manualButton; }
    BarButton& websiteButton() const { return editor.websiteButton; }
    MorvanePanelToggleHitboxButton& logo() const { return editor.panelToggleHitbox; }
    BarButton& slotA() const { return editor.slotAButton; }
    BarButton& slotB() const { return editor.slotBButton; }
    BarButton& settingsButton() const { return editor.settingsButton; }
    BarButton& shortcutsButton() const { return editor.shortcutsButton; }
    BarButton& channelModeButton() const { return editor.channelModeButton; }
    BarButton& limiterModeButton() const { return editor.limiterModeButton; }
    BarButton& polarityButton() const { return editor.polarityButton; }
    BarButton& filterPlacementButton() const { return editor.filterPlacementButton; }
    InteractiveSlider& driveKnob() const { return editor.driveKnob; }
    InteractiveSlider& hpfKnob() const { return editor.hpfKnob; }
    SmallKnobTextOverlay& hpfCaption() const { return editor.hpfTextOverlay; }
    MsDelayForPhaseControl& delayControl() const { return editor.delayControl; }
    ToggleImageButton& footSwitch() const { return editor.bypassButton; }
    juce::ImageComponent& light() const { return editor.ledImageComponent; }
    EphemeralOverlay& bypassVeil() const { return editor.bypassOverlay; }
    SimpleVUMeter& inputMeter() const { return editor.inputMeter; }
    SimpleVUMeter& outputMeter() const { return editor.outputMeter; }
    InfoPanel& infoPanel() const { return editor.infoPanel; }
    InfoPanel& settingsPanel() const { return editor.settingsPanel; }

    int activeSlot() const { return editor.activeSlot; }
    // The slot is cast and used as an index with no range check, so it must be a slot the editor's
    // cached arrays hold.
    bool cachedDirty (int slot) const { return editor.cachedSlotDirty[(size_t) slot]; }
    juce::String cachedPresetName (int slot) const { return editor.slotPresetNames[(size_t) slot]; }
    bool isTimerRunning() const { return editor.isTimerRunning(); }
    // With the timer stopped, the editor moves only when something calls its tick, which is how
    // EditorScene keeps a clock of its own.
    void stopTimer() const { editor.stopTimer(); }
    void syncFromParameters() const { editor.syncFromParameters(); }

    /** Where the editor reads the buttons the pointer holds, in place of the X server. */
    void setPointerButtons (MissedReleaseWatcher::ButtonReader reader) const
    {
        // The reader is moved into the editor's watcher and replaces whatever reader it had
        // before.
        editor.missedReleaseWatcher.setButtonReader (std::move (reader));
    }

    /** The panels as the "+" button and the logo leave them: shown, and "+" reading "-". */
    void showPanels (bool info, bool settings) const
    {
        // Visibility is set first. The settings button's state follows with dontSendNotification,
        // so no click handler runs. Restacking comes last, so the layers match the new visibility.
        // For example, showPanels (false, true) leaves only the settings panel shown and the
        // button reading "-".
        editor.infoPanel.setVisible (info);
        editor.settingsPanel.setVisible (settings);
        editor.settingsButton.setToggleState (settings, juce::dontSendNotification);
        editor.settingsButton.setButtonText (settings ? "-" : "+");
        editor.restackLayers();
    }

    // A/B controls, state menu and dialogs
    void clickSlot (int slot) const { editor.buttonClicked (&editor.slotButton (slot)); }
    // Opens the state menu for the given slot, anchored on that slot's own button.
    void openStateMenu (int slot) const { editor.openStateMenu (slot, editor.slotButton (slot)); }
    void closeStateMenu() const { editor.closeStateMenu(); }
    // Null while no state menu is open; the box stays owned by the editor.
    juce::CallOutBox* stateMenuBox() const { return editor.stateMenuBox.get(); }

    /** The open state menu, or null. */
    MrvStateMenu* stateMenu() const
    {
        // Returns the first direct child of the call-out box that is an MrvStateMenu; null both
        // when no box is open and when none of its children is one.
        if (auto* box = stateMenuBox())
            for (auto* child : box->getChildren())
                if (auto* menu = dynamic_cast<MrvStateMenu*> (child))
                    return menu;

        return nullptr;
    }

    bool pasteStateFromClipboard (int slot) const { return editor.pasteStateFromClipboard (slot); }
    void flashButton (juce::Component& button, float peakAlpha) const { editor.flashButton (button, peakAlpha); }
    EphemeralOverlay& buttonFlash() const { return editor.buttonFlashOverlay; }
    bool cachedHasBaseline (int slot) const { return editor.cachedSlotHasBaseline[(size_t) slot]; }
    float cachedBaseline (int slot, int index) const { return editor.cachedSlotBaseline[(size_t) slot][(size_t) index]; }
    int dialogCount() const { return (int) editor.dialogStack.size(); }
    juce::Component* topDialog() const { return editor.topDialog(); }

    /** A click on a bar button, as its listener hears it. */
    void click (juce::Button& button) const { editor.buttonClicked (&button); }
    /** A key pressed while the editor or one of its children has the focus. */
    bool pressKey (const juce::KeyPress& key) const { return editor.keyListener->keyPressed (key, &editor); }
    // The function is moved into the editor and replaces the one it held, so later link clicks
    // call it with their URL.
    void setOpenWebPage (std::function<void (const juce::URL&)> open) const { editor.openWebPage = std::move (open); }
    void toggleInfoPanel() const { editor.toggleInfoPanel(); }
    bool globalCloserRegistered() const { return editor.globalCloserRegistered; }
    EphemeralOverlay& presetFlash() const { return editor.presetFlashOverlay; }

    // Preset browser and flows
    void togglePresetBrowser (juce::uint32 nowMs) const { editor.togglePresetBrowser (nowMs); }
    // The time is passed through unchanged, so the caller decides the moment the guard is checked
    // against.
    bool isPresetBrowserReopenBlocked (juce::uint32 nowMs) const { return editor.isPresetBrowserReopenBlocked (nowMs); }
    void armPresetBrowserReopenGuard (juce::uint32 nowMs) const { editor.armPresetBrowserReopenGuard (nowMs); }
    void openPresetBrowser() const { editor.openPresetBrowser(); }
    void closePresetBrowser() const { editor.closePresetBrowser(); }
    juce::CallOutBox* presetBrowserBox() const { return editor.presetBrowserBox.get(); }

    /** Ends the fades of the open browser and of the preset bar's hover, so a
        picture does not depend on how fast it was taken. */
    void settlePresetBrowser() const
    {
        // Passing true moves the box straight to its final bounds, ending its fade at once.
        if (auto* box = presetBrowserBox())
            juce::Desktop::getInstance().getAnimator().cancelAnimation (box, true);

        // One second past the current counter; each bar button's hover is advanced to that time,
        // as if the second had passed.
        const auto later = juce::Time::getMillisecondCounter() + 1000;

        for (auto* button : { &editor.previousPresetButton, &editor.presetDisplayButton, &editor.nextPresetButton })
            button->advanceHover (later);
    }
    PresetFolderState& expandedFolders() const { return *editor.expandedFolders; }

    /** The open preset browser's content, or null. */
    MrvDialog::PresetCalloutContent* presetBrowser() const
    {
        // Same search as stateMenu: the first direct child of the box of the wanted type, or null.
        if (auto* box = presetBrowserBox())
            for (auto* child : box->getChildren())
                if (auto* content = dynamic_cast<MrvDialog::PresetCalloutContent*> (child))
                    return content;

        return nullptr;
    }

    void loadPresetIntoActiveSlot (const juce::String& id) const { editor.loadPresetIntoActiveSlot (id); }
    void showSavePresetDialog() const { editor.showSavePresetDialog(); }
    void confirmDeletePreset() const { editor.confirmDeletePreset(); }
    void showMessage (const PresetDialogText& text) const { editor.showMessage (text); }

    // Preset list
    void rescanPresetList() const { editor.rescanPresetList(); }
    const std::vector<PresetListEntry>& presetEntries() const { return editor.presetEntries; }
    bool presetListScanned() const { return editor.presetListScanned; }
    PresetGroups groupPresetEntries() const { return editor.groupPresetEntries(); }
    bool presetFileExists (const juce::String& id) const { return editor.presetFileExists (id); }
    juce::String defaultPresetPath() const { return editor.defaultPresetPath(); }

    // Public, so callers can reach members the probe has no accessor for.
    ZelAudioProcessorEditor& editor;
};
