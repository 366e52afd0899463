/*
 * Builds a processor with the wanted bus layout and opens its editor on the desktop with the
 * editor's timer stopped. advance then ticks the editor in 16 ms steps of a private clock, and
 * playSine feeds the processor 16 ms sine blocks, ticking after each. editorShots lists each named
 * window state as a channel count and a prepare function that acts on a fresh scene. Helpers in
 * the anonymous namespace write user presets and find the open name dialog's content.
 */
#include "EditorScene.h"

#include "EmbeddedDialog.h"
#include "EmbeddedDialogHost.h"
#include "TextInputContent.h"
#include "XErrorTolerance.h"
#include "processor/ParameterIds.h"

namespace
{
constexpr int tickMs = 16;
constexpr double sampleRate = 48000.0;
// 48000 × 16 / 1000 = 768 samples, so one processed block matches one editor tick.
constexpr int samplesPerTick = (int) (sampleRate * tickMs / 1000);

/** User presets beside the factory ones: "Kick Tight" and "Drums/Snare Crack". */
void writeUserPresets (EditorScene& scene)
{
    const auto& library = *scene.getProcessor().presetManager;
    // Each user preset is a copy of the factory Default.mrv text under a new name.
    const auto text = library.getFactoryFolder().getChildFile ("Default.mrv").loadFileAsString();

    for (const auto* name : { "Kick Tight", "Drums/Snare Crack" })
    {
        const auto file = library.getUserFolder().getChildFile (juce::String (name) + ".mrv");
        // "Drums/Snare Crack" needs a Drums folder under the user folder; for "Kick Tight" the
        // parent is the user folder itself.
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text);
    }
}

MrvDialog::PresetNameContent& topNameContent (EditorScene& scene)
{
    // Both casts are on references, so they throw std::bad_cast unless the top dialog is an
    // embedded host holding name content; topDialog must not be null here.
    auto& host = dynamic_cast<MrvDialog::EmbeddedDialogHost&> (*scene.probe().topDialog());
    return dynamic_cast<MrvDialog::PresetNameContent&> (*host.content);
}
} // namespace

EditorScene::EditorScene (int channels)
{
    // The layout is set before the editor is created, so the editor is made for the final buses.
    if (channels == 1)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add (juce::AudioChannelSet::mono());
        mono.outputBuses.add (juce::AudioChannelSet::mono());
        processor.setBusesLayout (mono);
    }

    tolerateXErrors();
    // createEditorIfNeeded returns the base editor type; the cast takes it to be a
    // ZelAudioProcessorEditor, and the scene owns it from here on.
    editor.reset (static_cast<ZelAudioProcessorEditor*> (processor.createEditorIfNeeded()));
    editor->setVisible (true);
    editor->addToDesktop (0);

    // From here on only the scene's clock moves the window.
    probe().stopTimer();
    // The scene's clock starts from the real counter; after this only advance moves nowMs.
    nowMs = juce::Time::getMillisecondCounter();
    // Pending messages are delivered and one 16 ms tick is given, so every shot starts from an
    // editor that has been ticked once.
    deliverMessages();
    advance (tickMs);
}

EditorScene::~EditorScene()
{
    // The processor is told before the editor is destroyed.
    if (editor != nullptr)
        processor.editorBeingDeleted (editor.get());

    editor.reset();

    // releaseResources pairs only the prepareToPlay that playSine made.
    if (prepared)
        processor.releaseResources();
}

void EditorScene::setParameter (const char* parameterId, float value)
{
    // An unknown ID is ignored; convertTo0to1 maps the value from the parameter's own units to the
    // normalised value that is set.
    if (auto* parameter = processor.valueTreeState.getParameter (parameterId))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void EditorScene::advance (int milliseconds)
{
    // Ticks are whole, so a duration is rounded up to a multiple of 16 ms: 100 ms gives 7 ticks
    // (112 ms), and 0 gives none.
    for (int elapsed = 0; elapsed < milliseconds; elapsed += tickMs)
    {
        nowMs += (juce::uint32) tickMs;
        editor->tick (nowMs);
    }
}

void EditorScene::deliverMessages()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    // Stopped again after the loop, so between advance calls the editor's own timer does not tick
    // it.
    probe().stopTimer();
}

void EditorScene::playSine (float levelDb, int milliseconds)
{
    const auto channels = processor.getMainBusNumInputChannels();

    // Prepared once, lazily, with one tick's block size; the destructor releases resources only
    // then.
    if (! prepared)
    {
        processor.prepareToPlay (sampleRate, samplesPerTick);
        prepared = true;
    }

    // For example, -12 dB gives a gain of about 0.251, and step is the phase per sample of a 220
    // Hz tone at 48 kHz, about 0.0288 radians.
    const auto amplitude = juce::Decibels::decibelsToGain (levelDb);
    const auto step = juce::MathConstants<double>::twoPi * 220.0 / sampleRate;
    juce::AudioBuffer<float> buffer (channels, samplesPerTick);
    juce::MidiBuffer midi;

    for (int elapsed = 0; elapsed < milliseconds; elapsed += tickMs)
    {
        for (int i = 0; i < samplesPerTick; ++i)
        {
            const auto sample = (float) (amplitude * std::sin (phase));
            // The phase is a member wrapped into [0, 2π), so the tone carries on without a jump
            // across blocks and across calls.
            phase = std::fmod (phase + step, juce::MathConstants<double>::twoPi);

            for (int channel = 0; channel < channels; ++channel)
                buffer.setSample (channel, i, sample);
        }

        // processBlock works in place, and the loop above rewrites every sample before each block,
        // so output never feeds back; 800 ms gives 50 blocks.
        processor.processBlock (buffer, midi);
        advance (tickMs);
    }
}

bool EditorScene::loadPreset (const juce::String& presetId)
{
    auto* library = processor.presetManager.get();
    // False when there is no preset manager or the file does not load.
    return library != nullptr && library->loadPresetFile (library->presetFileForId (presetId));
}

// A snapshot of the whole editor with its children at the given scale, so scale 2 gives an image
// twice as wide and high.
juce::Image EditorScene::render (float scale) { return editor->createComponentSnapshot (editor->getLocalBounds(), true, scale); }

const std::vector<EditorShot>& editorShots()
{
    using namespace ParameterIds;
    // Shows the settings panel alone, then lets 100 ms (7 ticks) pass.
    const auto settingsOpen = [] (EditorScene& scene)
    {
        scene.probe().showPanels (false, true);
        scene.advance (100);
    };

    // The save dialog with its offered name replaced by what was typed.
    const auto nameDialogWith = [] (const juce::String& typed)
    {
        // typed is captured by value, so the returned prepare function stays valid after the
        // argument is gone.
        return [typed] (EditorScene& scene)
        {
            scene.probe().showSavePresetDialog();
            topNameContent (scene).textEditor.insertTextAtCaret (typed);
            scene.advance (100);
        };
    };

    // User presets beside the factory ones, the USER folder collapsed and a
    // factory preset current, with the browser open over the pedal.
    const auto browserOpen = [] (EditorScene& scene)
    {
        writeUserPresets (scene);
        auto probe = scene.probe();
        // The User folder is collapsed before the browser opens, so it is drawn folded.
        probe.expandedFolders()["User"] = false;
        probe.loadPresetIntoActiveSlot ("Factory/Kick Drum Enlarger");
        scene.advance (400);
        probe.openPresetBrowser();
        // Messages are delivered before settling, so the browser box exists when its fades are
        // ended.
        scene.deliverMessages();
        probe.settlePresetBrowser();
        scene.advance (100);
    };

    // Built once, on the first call, and kept for the program's life; the lambdas hold copies of
    // the helpers they use.
    static const std::vector<EditorShot> shots = {
        { "defaults", 2, [] (EditorScene& scene) { scene.advance (100); } },
        { "bypassed",
          2,
          [] (EditorScene& scene)
          {
              scene.setParameter (bypassOn, 1.0f);
              scene.advance (300);
          } },
        { "settings-panel", 2, settingsOpen },
        { "info-panel",
          2,
          [] (EditorScene& scene)
          {
              scene.probe().showPanels (true, false);
              scene.advance (100);
          } },
        { "preset-changed",
          2,
          [] (EditorScene& scene)
          {
              scene.loadPreset ("Factory/Kick Drum Enlarger");
              scene.deliverMessages();
              scene.setParameter (zelDriveDb, 30.0f);
              scene.deliverMessages();
              scene.advance (100);
          } },
        { "meters",
          2,
          [] (EditorScene& scene)
          {
              scene.setParameter (zelDriveDb, 24.0f);
              scene.setParameter (outputGain, -9.0f);
              scene.playSine (-12.0f, 800);
          } },
        { "dual-mono",
          2,
          [settingsOpen] (EditorScene& scene)
          {
              scene.setParameter (channelMode, 1.0f);
              settingsOpen (scene);
          } },
        { "mono", 1, settingsOpen },
        { "limiter-safe",
          2,
          [settingsOpen] (EditorScene& scene)
          {
              scene.setParameter (limiterButton, 1.0f);
              settingsOpen (scene);
          } },
        { "limiter-aggro",
          2,
          [settingsOpen] (EditorScene& scene)
          {
              scene.setParameter (limiterButton, 2.0f);
              settingsOpen (scene);
          } },
        { "state-menu-b",
          2,
          [] (EditorScene& scene)
          {
              // Two 32 ms sine blocks prepare the processor and feed the meters before slot index
              // 1's menu opens. The box's animation is then ended, so it stands in its final
              // place.
              scene.playSine (-20.0f, 32);
              scene.probe().openStateMenu (1);
              juce::Desktop::getInstance().getAnimator().cancelAnimation (scene.probe().stateMenuBox(), true);
              scene.advance (100);
          } },
        { "confirm-dialog",
          2,
          [] (EditorScene& scene)
          {
              // "Delete Current Preset" on a user preset.
              writeUserPresets (scene);
              scene.probe().loadPresetIntoActiveSlot ("User/Kick Tight");
              scene.advance (400);
              scene.probe().confirmDeletePreset();
              scene.advance (100);
          } },
        { "preset-browser", 2, browserOpen },
        { "preset-browser-save",
          2,
          [browserOpen] (EditorScene& scene)
          {
              browserOpen (scene);
              scene.probe().showSavePresetDialog();
              scene.advance (100);
          } },
        { "preset-save-error",
          2,
          [] (EditorScene& scene)
          {
              scene.probe().showMessage (PresetDialogTexts::saveFailure ((int) PresetResultCode::notWritable));
              scene.advance (100);
          } },
        { "preset-name-typed", 2, nameDialogWith ("Snare Crack") },
        { "preset-name-invalid",
          2,
          [nameDialogWith] (EditorScene& scene)
          {
              nameDialogWith ("CON") (scene);

              // SAVE clicked: the answer is at once, the name dialog leaves a message later.
              topNameContent (scene).confirmButton.onClick();
              scene.advance (100);
          } },
    };

    return shots;
}

void preparePedalForGallery (EditorScene& scene)
{
    using namespace ParameterIds;
    // Each value is in the parameter's own units through setParameter; the 800 ms of sine at -9 dB
    // afterwards is 50 blocks, enough for the meters to show a level.
    scene.setParameter (zelDriveDb, 27.0f);
    scene.setParameter (zelAmount, 0.7f);
    scene.setParameter (zelFreq, 600.0f);
    scene.setParameter (inputGain, 4.5f);
    scene.setParameter (outputGain, 3.0f);
    scene.setParameter (hpfHz, 80.0f);
    scene.setParameter (globalMix, 57.0f);
    scene.setParameter (msDelayForPhase, 1.25f);
    scene.playSine (-9.0f, 800);
}
