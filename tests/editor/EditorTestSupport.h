#pragma once

#include "ConfirmContent.h"
#include "EditorProbe.h"
#include "EditorScene.h"
#include "EmbeddedDialogHost.h"
#include "TextInputContent.h"
#include "processor/ParameterIds.h"
#include "support/MessagePump.h"
#include "support/ScopedTempHome.h"

#include <gtest/gtest.h>

#include <map>

namespace EditorTestSupport
{
/** Delivers messages until the call-out boxes are gone and the delayed
    calls that dismiss them have run (a marker due after them has), for at
    most two seconds, so nothing is left pending when a test ends. */
inline void deliverUntilCallOutsAreGone()
{
    auto markerRan = std::make_shared<bool> (false);
    juce::Timer::callAfterDelay (200, [markerRan] { *markerRan = true; });
    auto* modal = juce::ModalComponentManager::getInstance();

    for (int i = 0; i < 100 && (! *markerRan || modal->getNumModalComponents() > 0); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    deliverPostedMessages();
}

/** For tests that open call-outs: they are gone before the next test runs
    and before the process ends. */
class CallOutTest : public testing::Test
{
protected:
    void TearDown() override { deliverUntilCallOutsAreGone(); }
};

/** A processor and its editor without a window, ticked on the test's clock:
    the editor's own timer is stopped, so nothing moves between calls. */
class EditorTest : public testing::Test
{
protected:
    EditorTest()
    {
        editor.setVisible (true);
        probe.stopTimer();
    }

    /** Sets a parameter in its own units, as the host does. */
    void set (const char* parameterId, float value)
    {
        auto* parameter = processor.valueTreeState.getParameter (parameterId);
        ASSERT_NE (parameter, nullptr) << parameterId;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /** Ticks every 16 ms for the given time. */
    void advance (int milliseconds)
    {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 16)
            editor.tick (nowMs += 16);
    }

    static juce::String textOf (const juce::Button& button) { return button.getButtonText(); }

    ZelAudioProcessor processor;
    ZelAudioProcessorEditor editor { processor };
    EditorProbe probe { editor };
    juce::uint32 nowMs = juce::Time::getMillisecondCounter();
};

/** What a dialog shows: title, message (a name dialog: its text) and its
    buttons, "" for a hidden cancel button. */
struct ShownDialog
{
    juce::String title, message, confirm, cancel;

    bool operator== (const ShownDialog& other) const
    {
        return title == other.title && message == other.message && confirm == other.confirm && cancel == other.cancel;
    }
};

inline std::ostream& operator<< (std::ostream& out, const ShownDialog& d)
{
    return out << "[" << d.title << " | " << d.message << " | " << d.confirm << " | " << d.cancel << "]";
}

/** A message dialog with its OK button only. */
inline ShownDialog messageDialog (const juce::String& title, const juce::String& message) { return { title, message, "OK", "" }; }

/** The real editor in a window on a preset library of its own, in a fresh
    home, with helpers for preset files and the dialogs of the preset flows. */
class PresetSceneTest : public CallOutTest
{
public:
    PresetSceneTest() : scene (std::make_unique<EditorScene>()) {}

    // The editor closes its call-outs as it goes.
    void TearDown() override
    {
        scene.reset();
        CallOutTest::TearDown();
    }

    ZelAudioProcessor& processor() { return scene->getProcessor(); }
    EditorProbe probe() { return scene->probe(); }
    PresetManager& library() { return *processor().presetManager; }

    /** Writes a preset below the preset root: Factory/Default with the given
        parameters (in their own units) changed. */
    juce::File writePreset (const juce::String& relativePath, const std::map<juce::String, float>& values = {})
    {
        auto tree = juce::ValueTree::fromXml (library().getFactoryFolder().getChildFile ("Default.mrv").loadFileAsString());

        for (const auto& [id, value] : values)
            tree.getChildWithProperty ("id", id).setProperty ("value", value, nullptr);

        const auto file = library().getPresetsFolder().getChildFile (relativePath + ".mrv");
        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithText (tree.toXmlString()));
        return file;
    }

    float valueOf (const char* parameterId)
    {
        auto* parameter = processor().valueTreeState.getParameter (parameterId);
        return parameter->convertFrom0to1 (parameter->getValue());
    }

    juce::String activePreset() { return probe().cachedPresetName (probe().activeSlot()); }

    MrvDialog::MrvModalContent* topContent()
    {
        auto* host = dynamic_cast<MrvDialog::EmbeddedDialogHost*> (probe().topDialog());
        return host != nullptr ? host->content.get() : nullptr;
    }

    ShownDialog topDialog()
    {
        if (auto* confirm = dynamic_cast<MrvDialog::ConfirmContent*> (topContent()))
            return { confirm->titleLabel.getText(),
                     confirm->messageLabel.getText(),
                     confirm->okButton.getButtonText(),
                     confirm->cancelButton.isVisible() ? confirm->cancelButton.getButtonText() : juce::String() };

        if (auto* name = dynamic_cast<MrvDialog::TextInputContent*> (topContent()))
            return { name->titleLabel.getText(),
                     name->textEditor.getText(),
                     name->confirmButton.getButtonText(),
                     name->cancelButton.getButtonText() };

        return {};
    }

    /** Answers the top dialog with its confirm (1) or cancel (0) button; a
        name dialog first gets the text typed. */
    void answer (int result, const juce::String& typed = {})
    {
        auto* content = topContent();
        ASSERT_NE (content, nullptr);

        if (auto* confirm = dynamic_cast<MrvDialog::ConfirmContent*> (content))
            (result == 1 ? confirm->okButton : confirm->cancelButton).triggerClick();
        else if (auto* name = dynamic_cast<MrvDialog::TextInputContent*> (content))
        {
            name->textEditor.setText (typed, false);
            (result == 1 ? name->confirmButton : name->cancelButton).triggerClick();
        }

        scene->deliverMessages();
    }

    /** Saves under a name typed into the save dialog. */
    void saveAs (const juce::String& typed)
    {
        probe().showSavePresetDialog();
        answer (1, typed);
    }

    // The home first: the processor installs its presets there.
    ScopedTempHome home;
    std::unique_ptr<EditorScene> scene;
};
} // namespace EditorTestSupport
