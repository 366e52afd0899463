/*
 * Implements zel_host, a command-line host that loads one plug-in bundle and runs a single command
 * against it. main reads the command and the bundle, sends views and buses to their own
 * raw-interface hosts, and opens every other command through a PluginSession. Each command builds
 * its own instances from that session at 48 kHz and 512 samples, unless render reads its rate from
 * the input. Commands print their findings to stdout and report errors through fail. Exit codes
 * are 0 for success, 1 for an error, 2 when a state round trip differs, and 64 for a usage error.
 */
#include "BusNegotiation.h"
#include "HostArguments.h"
#include "ParameterEditRecorder.h"
#include "PluginSession.h"
#include "SavedSlots.h"
#include "SignalStats.h"
#include "TestSignal.h"
#include "TwoViewsCheck.h"
#include "WavOutput.h"
#include "XErrorTolerance.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <iostream>
#include <thread>
#include <vector>

namespace
{
constexpr auto usage = R"(usage: zel_host <command> <bundle.vst3> [options]
commands:
  info                      name, vendor, version, category, bus layouts, parameters
  render                    process audio and write a WAV file
      --out FILE            output WAV (required)
      --in FILE             input WAV, or
      --signal DESC         sine:<Hz>:<dBFS> (default sine:440:-6), noise:<dBFS>, impulse, silence
      --seconds S           length of a generated signal (default 2)
      --rate HZ             sample rate for a generated signal (default 48000)
      --channels N          1 or 2 (default 2)
      --block N             block size (default 512)
  state                     save the state, load it into a fresh instance, compare
      --from FILE           start from the plug-in's own state bytes in FILE rather than a fresh one
      --before-restore NAME=VALUE
                            set a parameter (by name or #index) from its text form in the instance
                            the first state is restored into (the one --from starts, else the fresh
                            one) before that restore, as a live value the restore may keep; repeatable
      --editor HOW          in the fresh instance, make the editor and drop it before saving again:
                            made (once), twice, or shown (in a window, then closed); print every
                            parameter the plug-in wrote and every gesture left open meanwhile
  values                    send normalised values the way a host's automation does, save the state,
                            restore it in a fresh instance and print what every parameter holds there
      --value NAME=NUMBER   a normalised value, nan and inf included; repeatable
      --via queue|controller  through the audio thread's parameter queue (default) or the edit
                            controller on the message thread
  editor                    open the plug-in's editor in a window twice while audio runs on another
                            thread; check its size and that it refuses a resize (needs a display)
  views                     open the editors of two instances in windows of their own on one run loop of
                            the host's, remove one and check that the other is still served and answers a
                            click; hide the other's window while its Drive knob is dragged and release the
                            button elsewhere, show it again, move the pointer over the knob and click;
                            then remove that view while the knob is dragged; print what the plug-in wrote
                            and the gestures it left open (needs a display with the X test extension, and
                            moves its pointer)
      --remove first|second  the view to remove (default first)
  buses                     ask for bus arrangements in turn as a host does, then process blocks with the
                            channel counts the host chose, whatever the plug-in answered (as Ardour does);
                            print each answer, the layout the plug-in keeps, the output levels, and the
                            difference from a fresh instance asked for the layout that matches the blocks
      --ask IN:OUT          mono or stereo on each side, such as stereo:mono; repeatable, in order
      --process IN:OUT      channels in and out of every block, 1 or 2 each (default 2:2); the signal
                            goes to the first input channel, a second one is silent
options for render and buses: --signal, --seconds, --rate, --block
options for render, state and values:
      --set NAME=VALUE      set a parameter by name (or #index) from its text form; repeatable
options for state:
      --ignore NAME         leave a parameter (by name or #index) out of the comparison, and with
                            it the byte comparison of the two states; repeatable
)";

// Every error path returns through here, so each error ends up as a single prefixed line on stderr
// and exit status 1.
int fail (const juce::String& message)
{
    std::cerr << "zel_host: " << message << std::endl;
    return 1;
}

// Settings are applied in the order given, and the first one that fails stops the rest; any
// settings made before it stay in effect on the instance.
juce::String applySettings (juce::AudioPluginInstance& instance, const juce::StringArray& settings)
{
    for (const auto& setting : settings)
        if (auto error = PluginSession::applySetting (instance, setting); error.isNotEmpty())
            return error;

    return {};
}

juce::String applySettings (juce::AudioPluginInstance& instance, const HostArguments& args)
{
    return applySettings (instance, args.allValuesOf ("--set"));
}

juce::String layoutName (const juce::AudioChannelSet& set) { return set.isDisabled() ? "disabled" : set.getDescription(); }

// Reports what a fresh instance says about itself. The layouts are only asked about through
// checkBusesLayoutSupported, which leaves the instance's own layout unchanged.
int printInfo (PluginSession& session)
{
    juce::String error;
    auto instance = session.createInstance (48000.0, 512, error);
    if (instance == nullptr)
        return fail (error);

    const auto& desc = session.getDescription();
    std::cout << "name: " << desc.name << "\nvendor: " << desc.manufacturerName << "\nversion: " << desc.version
              << "\ncategory: " << desc.category << "\nformat: " << desc.pluginFormatName << "\n";

    using Set = juce::AudioChannelSet;
    // The list includes a three-channel LCR pair besides the mono and stereo combinations, so a
    // plug-in that accepts any channel count shows up here.
    const std::pair<Set, Set> layouts[] = {
        { Set::mono(), Set::mono() },   { Set::stereo(), Set::stereo() },       { Set::mono(), Set::stereo() },
        { Set::stereo(), Set::mono() }, { Set::createLCR(), Set::createLCR() },
    };

    for (const auto& [in, out] : layouts)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (in);
        layout.outputBuses.add (out);
        std::cout << "layout " << layoutName (in) << " -> " << layoutName (out) << ": "
                  << (instance->checkBusesLayoutSupported (layout) ? "accepted" : "refused") << "\n";
    }

    const auto& parameters = instance->getParameters();
    std::cout << "parameters: " << parameters.size() << "\n";

    for (auto* parameter : parameters)
    {
        const auto defaultValue = parameter->getDefaultValue();
        std::cout << "  #" << parameter->getParameterIndex() << " \"" << parameter->getName (1024) << "\" default "
                  << juce::String (defaultValue, 6) << " \"" << parameter->getText (defaultValue, 1024) << "\"\n";
    }

    return 0;
}

// Takes its input from a WAV file or from a generated signal, processes it in place block by
// block, and writes the result as a WAV. When a file is given, its own sample rate replaces
// --rate.
int render (PluginSession& session, const HostArguments& args)
{
    const juce::File outFile (juce::File::getCurrentWorkingDirectory().getChildFile (args.valueOf ("--out")));
    if (args.valueOf ("--out").isEmpty())
        return fail ("render needs --out FILE");

    juce::AudioBuffer<float> input;
    double sampleRate = args.valueOf ("--rate", "48000").getDoubleValue();
    // The block size is clamped to 1 to 65536, so a missing or non-numeric value reads as 0 and
    // becomes 1, not a failure.
    const auto blockSize = juce::jlimit (1, 65536, args.valueOf ("--block", "512").getIntValue());

    if (const auto inPath = args.valueOf ("--in"); inPath.isNotEmpty())
    {
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        std::unique_ptr<juce::AudioFormatReader> reader (
            formats.createReaderFor (juce::File::getCurrentWorkingDirectory().getChildFile (inPath)));

        if (reader == nullptr)
            return fail ("cannot read " + inPath);

        // The cap is a count of samples, 48000 × 600 = 28,800,000, which is ten minutes at 48 kHz
        // whatever the file's own rate.
        if (reader->numChannels < 1 || reader->numChannels > 2 || reader->lengthInSamples > (juce::int64) 48000 * 600)
            return fail ("input must be mono or stereo and at most ten minutes long");

        sampleRate = reader->sampleRate;
        input.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&input, 0, input.getNumSamples(), 0, true, true);
    }
    else
    {
        const auto channels = args.valueOf ("--channels", "2").getIntValue();
        const auto seconds = args.valueOf ("--seconds", "2").getDoubleValue();

        if (channels < 1 || channels > 2 || sampleRate < 8000.0 || sampleRate > 384000.0 || seconds <= 0.0 || seconds > 600.0)
            return fail ("--channels must be 1 or 2, --rate 8000..384000, --seconds up to 600");

        // For example, 2 seconds at 44100 Hz gives 88200 samples per channel, which TestSignal
        // then fills.
        input.setSize (channels, (int) std::lround (seconds * sampleRate));
        if (auto error = TestSignal::generate (args.valueOf ("--signal", "sine:440:-6"), sampleRate, input); error.isNotEmpty())
            return fail (error);
    }

    juce::String error;
    auto instance = session.createInstance (sampleRate, blockSize, error);
    if (instance == nullptr)
        return fail (error);

    // Input and output share the input's channel set, so a mono file is processed as mono to mono.
    const auto set = input.getNumChannels() == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);

    if (! instance->setBusesLayout (layout))
        return fail ("the plug-in refused the " + set.getDescription() + " layout");

    // Settings come after the layout is set and before prepareToPlay, so the first block already
    // runs with them.
    if (auto settingError = applySettings (*instance, args); settingError.isNotEmpty())
        return fail (settingError);

    instance->prepareToPlay (sampleRate, blockSize);
    // The input is kept untouched for the statistics, and processing happens on this copy.
    juce::AudioBuffer<float> output (input);
    juce::MidiBuffer midi;

    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        const auto length = juce::jmin (blockSize, output.getNumSamples() - start);
        // Each block is a view onto output's channels starting at start, so processBlock changes
        // output directly and nothing is copied back.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
        instance->processBlock (block, midi);
    }

    instance->releaseResources();

    if (! WavOutput::write (outFile, output, sampleRate))
        return fail ("cannot write " + outFile.getFullPathName());

    std::cout << "rendered " << output.getNumSamples() << " samples x " << output.getNumChannels() << " channels at " << sampleRate
              << " Hz in blocks of " << blockSize << "\n"
              << "input:  " << SignalStats::of (input).describe() << "\n"
              << "output: " << SignalStats::of (output).describe() << "\n"
              << "written: " << outFile.getFullPathName() << "\n";
    return 0;
}

/** A fresh instance holding the state that this one saves into saved, as a project reopened, with
    the settings made in it before the restore; null, with an error text, when none can be made. */
std::unique_ptr<juce::AudioPluginInstance> reopen (PluginSession& session,
                                                   juce::AudioPluginInstance& instance,
                                                   juce::MemoryBlock& saved,
                                                   juce::String& error,
                                                   const juce::StringArray& settingsBeforeRestore = {})
{
    // The state is saved before the fresh instance is created, so the settings applied to that
    // instance never reach saved.
    instance.getStateInformation (saved);
    auto restored = session.createInstance (48000.0, 512, error);

    if (restored == nullptr)
        return nullptr;

    // Settings made here are overwritten by the restore wherever the plug-in restores that
    // parameter; those it keeps as live values survive.
    if (error = applySettings (*restored, settingsBeforeRestore); error.isNotEmpty())
        return nullptr;

    restored->setStateInformation (saved.getData(), (int) saved.getSize());
    return restored;
}

/** The plug-in's own state bytes in FILE, wrapped as the framework's host keeps a VST3 state. */
bool readPluginState (const juce::File& file, juce::MemoryBlock& hostState)
{
    // An unreadable or empty file counts as a failure, so no empty state is ever wrapped.
    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes) || bytes.isEmpty())
        return false;

    // The XML wrapping matches what describeSlots unpacks below, namely a VST3PluginState element
    // whose IComponent child holds the plug-in's bytes in base64.
    juce::XmlElement state ("VST3PluginState");
    state.createNewChildElement ("IComponent")->addTextElement (bytes.toBase64Encoding());
    juce::AudioProcessor::copyXmlToBinary (state, hostState);
    return true;
}

/** The A/B slots of a state the framework's host saved. */
juce::String describeSlots (const juce::MemoryBlock& hostState)
{
    const auto host = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    auto* component = host != nullptr ? host->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock bytes;

    // A state that is not the framework's XML, has no IComponent child, or holds bad base64 is
    // reported as unreadable rather than as an error.
    if (component == nullptr || ! bytes.fromBase64Encoding (component->getAllSubText()))
        return "unreadable";

    return describeSavedSlots (bytes.getData(), bytes.getSize());
}

/** Makes the editor through the host's view and drops it as HOW says, letting
    the plug-in's own message thread run after each; an error text on failure. */
juce::String makeAndDropEditor (juce::AudioPluginInstance& instance, const juce::String& how)
{
    if (how != "made" && how != "twice" && how != "shown")
        return "--editor takes made, twice or shown";

    // The 300 ms wait lets the plug-in's own message thread settle after each step, so edits it
    // makes on creation or teardown are seen.
    const auto runMessages = [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (300); };

    for (int round = 0; round < (how == "twice" ? 2 : 1); ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> window (instance.createEditorIfNeeded());

        if (window == nullptr)
            return "the plug-in has no editor";

        if (how == "shown")
        {
            window->setVisible (true);
            // shown makes the editor visible before putting it on the desktop, so it opens at once
            // in a window of its own.
            window->addToDesktop (0);
        }

        runMessages();
        window.reset();
        runMessages();
    }

    return {};
}

// Saves one instance's state, restores it into a fresh instance, and compares every parameter and
// the saved bytes. Returns 0 when they are equal and 2 when they differ.
int roundTripState (PluginSession& session, const HostArguments& args)
{
    juce::String error;
    auto original = session.createInstance (48000.0, 512, error);
    if (original == nullptr)
        return fail (error);

    const auto from = args.valueOf ("--from");
    const auto beforeRestore = args.allValuesOf ("--before-restore");

    // With --from, the before-restore settings go into this original instance ahead of the file's
    // state; otherwise they are passed to reopen for the fresh instance.
    if (from.isNotEmpty())
    {
        juce::MemoryBlock state;

        if (! readPluginState (juce::File::getCurrentWorkingDirectory().getChildFile (from), state))
            return fail ("cannot read a state from " + from);

        if (auto settingError = applySettings (*original, beforeRestore); settingError.isNotEmpty())
            return fail (settingError);

        original->setStateInformation (state.getData(), (int) state.getSize());
    }

    // --set always comes after any restore from --from, so it overrides the file's values.
    if (auto settingError = applySettings (*original, args); settingError.isNotEmpty())
        return fail (settingError);

    juce::MemoryBlock saved;
    auto restored = reopen (session, *original, saved, error, from.isEmpty() ? beforeRestore : juce::StringArray());
    if (restored == nullptr)
        return fail (error);
    bool editedByItself = false;

    if (const auto how = args.valueOf ("--editor"); how.isNotEmpty())
    {
        // The recorder watches only the restored instance, so every write or open gesture it sees
        // comes from the editor being made and dropped.
        const ParameterEditRecorder recorder (*restored);

        if (auto editorError = makeAndDropEditor (*restored, how); editorError.isNotEmpty())
            return fail (editorError);

        const auto writes = recorder.writes(), open = recorder.openGestures();
        // Any parameter the editor wrote on its own, or any gesture it left open, fails the round
        // trip even when every value matches.
        editedByItself = writes.isNotEmpty() || open.isNotEmpty();
        std::cout << "editor " << how << ": parameters written: " << (writes.isEmpty() ? "none" : writes)
                  << "; gestures open: " << (open.isEmpty() ? "none" : open) << "\n";
    }

    // The restored instance saves again after the editor step, so the byte comparison also catches
    // what the editor changed.
    juce::MemoryBlock savedAgain;
    restored->getStateInformation (savedAgain);

    int differences = 0;
    const auto& before = original->getParameters();
    const auto& after = restored->getParameters();
    const auto ignored = args.allValuesOf ("--ignore");

    // Parameters are matched by index up to the shorter list; a difference in count is not printed
    // here but fails the check below.
    for (int i = 0; i < juce::jmin (before.size(), after.size()); ++i)
    {
        if (before[i]->getValue() != after[i]->getValue())
        {
            const auto name = before[i]->getName (1024);
            // A parameter can be ignored by its #index or by its exact name. An ignored one is
            // still printed, with a prefix, but not counted.
            const auto isIgnored = ignored.contains ("#" + juce::String (i)) || ignored.contains (name);
            differences += isIgnored ? 0 : 1;
            std::cout << (isIgnored ? "ignored: " : "");
            std::cout << "parameter \"" << before[i]->getName (1024) << "\": " << before[i]->getText (before[i]->getValue(), 1024)
                      << " came back as " << after[i]->getText (after[i]->getValue(), 1024) << "\n";
        }
    }

    const auto sameBytes = saved == savedAgain;
    std::cout << "state: " << saved.getSize() << " bytes; saved again: " << savedAgain.getSize() << " bytes, "
              << (sameBytes ? "identical" : "different") << "\n"
              << "slots saved: " << describeSlots (saved) << "; saved again: " << describeSlots (savedAgain) << "\n";

    // Any --ignore also waives byte identity, since an ignored parameter that differs would make
    // the bytes differ as well.
    if (differences == 0 && (sameBytes || ! ignored.isEmpty()) && before.size() == after.size() && ! editedByItself)
    {
        std::cout << "state round trip: equal\n";
        return 0;
    }

    std::cout << "state round trip: DIFFERENT\n";
    return 2;
}

// Sends raw normalised values the way automation would, then prints what a fresh instance restored
// from the saved state holds. Values are parsed without any range check, so out-of-range numbers
// reach the plug-in as they are.
int sendValues (PluginSession& session, const HostArguments& args)
{
    juce::String error;
    auto instance = session.createInstance (48000.0, 512, error);

    if (instance == nullptr)
        return fail (error);

    if (auto settingError = applySettings (*instance, args); settingError.isNotEmpty())
        return fail (settingError);

    std::vector<std::pair<juce::AudioProcessorParameter*, float>> values;

    for (const auto& setting : args.allValuesOf ("--value"))
    {
        // Only the text before the first = names the parameter; a setting without = uses the whole
        // text as the name and reads its value from an empty string, which strtof turns into 0.
        auto* parameter = PluginSession::findParameter (*instance, setting.upToFirstOccurrenceOf ("=", false, false).trim());

        if (parameter == nullptr)
            return fail ("no parameter for \"" + setting + "\"");

        // strtof reads nan and inf, which a host may send although no text shows them.
        const auto text = setting.fromFirstOccurrenceOf ("=", false, false).trim();
        values.emplace_back (parameter, std::strtof (text.toRawUTF8(), nullptr));
    }

    const auto sendAll = [&values]
    {
        for (const auto& [parameter, value] : values)
            parameter->setValue (value);
    };

    // The instance is prepared before any values are sent, so the audio-thread path can process a
    // block straight away.
    instance->prepareToPlay (48000.0, 512);

    if (args.valueOf ("--via", "queue") == "controller")
    {
        // On the message thread the framework's host hands a value straight to the edit controller.
        sendAll();
    }
    else
    {
        // Elsewhere it reaches the plug-in in the next block's parameter queue.
        std::thread audio (
            [&]
            {
                // The values are set on this thread just before one silent 512-sample stereo
                // block, which is what delivers them to the plug-in.
                sendAll();
                juce::AudioBuffer<float> block (2, 512);
                block.clear();
                juce::MidiBuffer midi;
                instance->processBlock (block, midi);
            });
        // join waits for that single block to finish before resources are released and the state
        // is saved.
        audio.join();
    }

    instance->releaseResources();

    juce::MemoryBlock saved;
    // No settings are passed here, so the restored instance holds only what the saved state
    // carries.
    auto restored = reopen (session, *instance, saved, error);

    if (restored == nullptr)
        return fail (error);

    for (auto* parameter : restored->getParameters())
        std::cout << "restored \"" << parameter->getName (1024) << "\": " << juce::String (parameter->getValue(), 6) << "\n";

    return 0;
}

/** Processes a sine in real-time sized blocks on a thread of its own, as a
    host's audio thread would, until stopped. */
class AudioThread
{
public:
    // blockMs truncates the block's duration; 512 samples at 48 kHz give 10.67 ms, so the thread
    // sleeps 10 ms between blocks.
    AudioThread (juce::AudioPluginInstance& instanceToRun, double sampleRate, int blockSize) :
        instance (instanceToRun), buffer (2, blockSize), blockMs ((int) (1000.0 * blockSize / sampleRate))
    {
        TestSignal::generate ("sine:220:-12", sampleRate, buffer);
        instance.prepareToPlay (sampleRate, blockSize);
        // The thread starts last, after the sine is generated and the instance is prepared, and
        // after running and blocks were set up in member order.
        thread = std::thread ([this] { run(); });
    }

    ~AudioThread()
    {
        // running is cleared and the thread joined before releaseResources, so no block is in
        // flight while resources are released.
        running = false;
        thread.join();
        instance.releaseResources();
    }

    int blocksProcessed() const noexcept { return blocks.load(); }

private:
    void run()
    {
        juce::AudioBuffer<float> block (buffer.getNumChannels(), buffer.getNumSamples());
        juce::MidiBuffer midi;

        // The loop checks running once per block, so stopping can wait for one block plus one
        // sleep.
        while (running)
        {
            // The sine is copied back into the block each time because processBlock overwrites the
            // block in place.
            block.makeCopyOf (buffer, true);
            instance.processBlock (block, midi);
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (blockMs));
        }
    }

    juce::AudioPluginInstance& instance;
    juce::AudioBuffer<float> buffer;
    int blockMs;
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};

/** Opens the editor in a window, checks it, and closes it again; an error text on failure. */
juce::String showEditorOnce (juce::AudioPluginInstance& instance, const AudioThread& audio)
{
    // The editor must open at exactly this size; a plug-in that changes its editor size has to
    // change these numbers too.
    constexpr int expectedWidth = 512, expectedHeight = 528;
    std::unique_ptr<juce::AudioProcessorEditor> window (instance.createEditorIfNeeded());

    if (window == nullptr)
        return "the plug-in has no editor";

    window->setVisible (true);
    window->addToDesktop (0);
    const auto blocksBefore = audio.blocksProcessed();
    // The 700 ms wait lets the window appear and its size settle while the audio thread keeps
    // running.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (700);

    // The plug-in's own window hangs inside the host's; both take the view's size.
    auto* view = window->getNumChildComponents() > 0 ? window->getChildComponent (0) : nullptr;

    // view is checked for null before its size is read, so an editor without children fails here
    // instead of crashing below.
    if (window->getWidth() != expectedWidth || window->getHeight() != expectedHeight || view == nullptr ||
        view->getWidth() != expectedWidth || view->getHeight() != expectedHeight)
        return "the editor opened at " + juce::String (window->getWidth()) + " x " + juce::String (window->getHeight()) + ", not 512 x 528";

    std::cout << "editor: " << window->getWidth() << " x " << window->getHeight() << "\n";

    // A view that cannot resize keeps its size when the host asks for another.
    window->setSize (expectedWidth + 88, expectedHeight + 112);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);

    if (view->getWidth() != expectedWidth || view->getHeight() != expectedHeight)
        return "the editor followed a host resize to " + juce::String (view->getWidth()) + " x " + juce::String (view->getHeight());

    std::cout << "editor: not resizable\n";

    // The count is taken after both checks, so it covers the whole time the window was open, about
    // 900 ms.
    const auto blocksWhileOpen = audio.blocksProcessed() - blocksBefore;

    if (blocksWhileOpen <= 0)
        return "no audio was processed while the editor was open";

    std::cout << "editor: audio processed while open (" << blocksWhileOpen << " blocks)\n";
    // The editor is deleted on the message thread, and the 100 ms loop afterwards lets its
    // teardown finish before a second round creates it again.
    window.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    std::cout << "editor: closed\n";
    return {};
}

// Builds a BusNegotiation from the command line and runs it without the framework's hosting. The
// generated signal is always one channel, and it goes to the first input channel only.
int negotiateBuses (const juce::File& bundle, const HostArguments& args)
{
    BusNegotiation negotiation;
    negotiation.asks = args.allValuesOf ("--ask");
    negotiation.sampleRate = args.valueOf ("--rate", "48000").getDoubleValue();
    negotiation.blockSize = juce::jlimit (1, 65536, args.valueOf ("--block", "512").getIntValue());

    const auto counts = juce::StringArray::fromTokens (args.valueOf ("--process", "2:2"), ":", {});
    // StringArray returns an empty string for a missing token, which reads as 0, so "2" alone or
    // an empty --process is rejected by the check below rather than read out of range.
    negotiation.inputChannels = counts[0].getIntValue();
    negotiation.outputChannels = counts[1].getIntValue();
    const auto seconds = args.valueOf ("--seconds", "2").getDoubleValue();

    if (counts.size() != 2 || negotiation.inputChannels < 1 || negotiation.inputChannels > 2 || negotiation.outputChannels < 1 ||
        negotiation.outputChannels > 2 || negotiation.sampleRate < 8000.0 || negotiation.sampleRate > 384000.0 || seconds <= 0.0 ||
        seconds > 600.0)
        return fail ("--process takes 1 or 2 channels on each side, --rate 8000..384000, --seconds up to 600");

    juce::AudioBuffer<float> generated (1, (int) std::lround (seconds * negotiation.sampleRate));
    if (auto error = TestSignal::generate (args.valueOf ("--signal", "sine:440:-6"), negotiation.sampleRate, generated); error.isNotEmpty())
        return fail (error);

    // With --process 2:1, for example, the signal gets two channels: the sine in the first and
    // silence in the second.
    negotiation.signal.setSize (negotiation.inputChannels, generated.getNumSamples());
    negotiation.signal.clear();
    negotiation.signal.copyFrom (0, 0, generated, 0, 0, generated.getNumSamples());

    const auto error = negotiation.run (bundle);
    return error.isEmpty() ? 0 : fail (error);
}

// Opens the editor twice while audio runs, to check that reopening works. Both a display and an
// editor are required before any thread starts.
int showEditor (PluginSession& session)
{
    juce::String error;
    auto instance = session.createInstance (48000.0, 512, error);
    if (instance == nullptr)
        return fail (error);

    if (! instance->hasEditor())
        return fail ("the plug-in reports no editor");

    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        return fail ("no display to open the editor on (run under xvfb-run)");

    // audio is declared after instance, so it is destroyed first, which stops the audio thread
    // before the instance goes away.
    const AudioThread audio (*instance, 48000.0, 512);

    for (int round = 0; round < 2; ++round)
        if (auto failure = showEditorOnce (*instance, audio); failure.isNotEmpty())
            return fail (failure);

    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // Errors are made tolerable before the GUI initialiser, so X errors raised while the framework
    // starts are covered too.
    tolerateXErrors();
    juce::ScopedJuceInitialiser_GUI juce;
    // The program's own name is dropped, so tokens[0] is the command and tokens[1] the bundle
    // path, relative to the working directory.
    HostArguments args { juce::StringArray (argv + 1, argc - 1) };

    if (args.tokens.size() < 2)
    {
        std::cerr << usage;
        return 64;
    }

    const auto command = args.tokens[0];
    const auto bundle = juce::File::getCurrentWorkingDirectory().getChildFile (args.tokens[1]);

    // This command is a host of its own on the raw interfaces; the framework's hosting never loads the bundle.
    if (command == "views")
    {
        const auto removed = args.valueOf ("--remove", "first");

        if (removed != "first" && removed != "second")
            return fail ("--remove takes first or second");

        const auto error = checkTwoViews (bundle, removed == "first");
        return error.isEmpty() ? 0 : fail (error);
    }

    // buses also loads the bundle on its own, through Vst3Module, without opening a PluginSession.
    if (command == "buses")
        return negotiateBuses (bundle, args);

    // The bundle is opened once here and shared by whichever command follows, and each command
    // builds its instances from it.
    PluginSession session;

    if (auto error = session.open (bundle); error.isNotEmpty())
        return fail (error);

    if (command == "info")
        return printInfo (session);
    if (command == "render")
        return render (session, args);
    if (command == "state")
        return roundTripState (session, args);
    if (command == "values")
        return sendValues (session, args);
    if (command == "editor")
        return showEditor (session);

    // An unknown command is reported only after the bundle has opened, so a bad bundle path fails
    // first with its own error.
    std::cerr << usage;
    return 64;
}
