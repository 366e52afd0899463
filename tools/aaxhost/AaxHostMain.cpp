/*
 * A command-line host that loads a plug-in library through the AAX entry points and runs one of
 * five commands on it: describe, run, render, values or state. HostSession loads and unloads the
 * library and keeps count of live objects and references on the host services. EffectInstance
 * creates one effect in a session and reads and writes its parameters and chunks, and render()
 * drives audio through a session. Every command loads first, makes its instances in inner scopes
 * so they are gone before the session unloads, and returns 1 through fail() on the first error.
 * main returns 64 for a bad command line.
 */
#include "HostSession.h"
#include "HostView.h"
#include "SavedSlots.h"

#include "../host/HostArguments.h"
#include "../host/SignalStats.h"
#include "../host/TestSignal.h"
#include "../host/WavOutput.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>

namespace
{
// Printed on standard error when the command or the library path is missing or the command is
// unknown.
constexpr auto usage = R"(usage: zel_aax_host <command> <ZEL.so> [options]
commands:
  describe                  load, describe and unload the library twice, checking that every
                            object and reference it took is given back
  run                       every step a host takes: describe the effect, make an instance, list
                            and set its parameters, write, compare and read back its chunks, run
                            audio through its process procedure, open and close its view (needs
                            an X display), shut down
  render                    process audio and write a WAV file
      --out FILE            output WAV (required)
      --signal DESC         sine:<Hz>:<dBFS> (default sine:440:-6), noise:<dBFS>, impulse, silence
      --seconds S           length (default 2)
      --rate HZ             sample rate (default 48000)
      --channels N          1 or 2 (default 2)
      --block N             block size (default 512)
      --set NAME=VALUE      set a parameter by name (or #index) from its text form; repeatable
      --bypass              engage the host's master bypass
  values                    send normalised values through one of a host's calls, print what every
                            parameter holds, then the same after the state chunk is restored in a
                            fresh instance
      --set NAME=VALUE      first set a parameter from its text form; repeatable
      --value NAME=NUMBER   a normalised value or change, nan and inf included; repeatable
      --via CALL            set (SetParameterNormalizedValue, the default), update
                            (UpdateParameterNormalizedValue), relative (SetParameterNormalizedRelative)
                            or update-relative (UpdateParameterNormalizedRelative)
  state                     restore the plug-in's own state bytes as the framework's state chunk of a
                            fresh instance, save it, restore that into another and save it again;
                            compare the values, the chunks and their A/B slots, and print what the
                            second instance told the automation delegate meanwhile
      --from FILE           the state bytes (required)
      --before-restore NAME=VALUE
                            make the first instance, set a parameter of it from its text form and only
                            then restore the state bytes into it, as a live value the restore may
                            keep; repeatable
      --view                open and close the second instance's view before it is saved again
                            (needs an X display)
)";

// Every command returns this as its failure status, after printing the message prefixed with the
// program's name.
int fail (const std::string& message)
{
    std::cerr << "zel_aax_host: " << message << std::endl;
    return 1;
}

// Takes the most significant byte first, so 0x41424344 becomes "ABCD". The code is widened to
// unsigned before shifting so that a negative code gives its own top byte and not a sign-extended
// one; bytes are appended as they are, printable or not.
std::string fourCharacters (int32_t code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += (char) ((uint32_t) code >> shift & 0xFF);
    return text;
}

std::string hex (uint64_t value, int digits)
{
    std::ostringstream text;
    // setw is a minimum width, so hex(255, 4) gives "0x00FF" while a wider value is printed whole.
    text << "0x" << std::uppercase << std::hex << std::setw (digits) << std::setfill ('0') << value;
    return text.str();
}

std::string formatName (int32_t format)
{
    switch (format)
    {
        case AAX_eStemFormat_Mono:
            return "Mono";
        case AAX_eStemFormat_Stereo:
            return "Stereo";
        default:
            // Any other format is printed as eight hex digits; a property that is absent reads as
            // -1 and shows as "0xFFFFFFFF".
            return hex ((uint32_t) format, 8);
    }
}

std::string joined (const std::vector<std::string>& parts)
{
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

/** Loads the library and prints the entry points' answers, in the order a host calls them, and the description. */
std::string loadAndDescribe (HostSession& session, const std::string& path, bool printDescription)
{
    // A load error is returned as it is, and nothing is printed.
    if (auto error = session.load (path); ! error.empty())
        return error;

    if (! printDescription)
        return {};

    const auto& collection = *session.collection;
    const auto& effect = *session.effect;
    // Only the SDK version and the component and class-factory results are read from the session;
    // the zeros for startup and plug-in registration are fixed text.
    std::cout << "entry points: ACFGetSDKVersion " << hex (session.sdkVersion, 16)
              << ", ACFStartup 0, ACFRegisterPlugin 0, ACFRegisterComponent " << session.componentResult
              << " (no components), ACFGetClassFactory " << session.classFactoryResult << " (no class factory)\n"
              << "effect: " << collection.effects.front().first << "\n"
              << "manufacturer: " << collection.manufacturer << "\n"
              << "package names: " << joined (collection.packageNames) << "\n"
              << "package version: " << collection.packageVersion << "\n"
              << "names: " << joined (effect.names) << "\n";

    std::vector<std::string> creators;
    for (const auto& [id, creator] : effect.creators)
        creators.push_back (std::to_string (id) + (id == kAAX_ProcPtrID_Create_EffectParameters ? " effect parameters" : " view"));

    std::cout << "creators: " << joined (creators) << "\n";

    for (auto* added : effect.components)
    {
        // The pointer the effect added is mapped back to its registered component descriptor,
        // whose properties carry the process procedure's settings; a missing descriptor or missing
        // properties ends the description with an error.
        const auto* descriptor = session.registration->componentOf (added);
        const auto* properties = descriptor != nullptr ? session.propertiesOf (*descriptor) : nullptr;

        if (properties == nullptr)
            return "a component without a process procedure and its properties";

        // An absent property reads as -1, which formatName shows as "0xFFFFFFFF" and
        // fourCharacters as four 0xFF bytes.
        const auto property = [properties] (int id) { return properties->values.count (id) != 0 ? properties->values.at (id) : -1; };

        std::cout << "component " << formatName (property (AAX_eProperty_InputStemFormat)) << " -> "
                  << formatName (property (AAX_eProperty_OutputStemFormat)) << ": manufacturer "
                  << fourCharacters (property (AAX_eProperty_ManufacturerID)) << ", product "
                  << fourCharacters (property (AAX_eProperty_ProductID)) << ", native id "
                  << fourCharacters (property (AAX_eProperty_PlugInID_Native)) << ", AudioSuite id "
                  << fourCharacters (property (AAX_eProperty_PlugInID_AudioSuite)) << ", can bypass " << property (AAX_eProperty_CanBypass)
                  << ", multi-mono " << property (AAX_eProperty_Constraint_MultiMonoSupport) << ", " << descriptor->fields.size()
                  << " context fields\n";
    }

    return {};
}

std::string unloadAndCheck (HostSession& session)
{
    // The counts are printed even when unload returns an error, so that the report shows what was
    // left behind.
    auto error = session.unload();
    std::cout << "shut down: " << session.objectsLeft << " live objects, " << session.services.unknown.references
              << " references on the host services; library " << (session.unloaded ? "unloaded" : "still mapped") << "\n";
    return error;
}

int describeTwice (const std::string& path)
{
    // Each round uses a fresh session and loads the same library again after the previous unload,
    // so anything an unload fails to give back shows up in the second round's counts; only the
    // first round prints the description.
    for (int round = 1; round <= 2; ++round)
    {
        HostSession session;
        std::cout << "round " << round << "\n";

        if (auto error = loadAndDescribe (session, path, round == 1); ! error.empty())
            return fail (error);

        std::cout << "loaded with " << session.objectsAtLoad << " live objects; started with " << session.servicesReferencesWhileStarted
                  << " references on the host services; " << session.liveObjects() << " live objects after describing\n";

        if (auto error = unloadAndCheck (session); ! error.empty())
            return fail (error);
    }

    return 0;
}

//==============================================================================
std::string listParameters (EffectInstance& instance)
{
    AAX_CString bypassID;
    // The result of this call is not checked; the id is only printed.
    instance.effect->GetMasterBypassParameter (&bypassID);

    const auto count = instance.numParameters();
    std::cout << "parameters: " << count << " (master bypass " << bypassID.Get() << ")\n";

    for (int i = 0; i < count; ++i)
    {
        const auto id = instance.parameterID (i);
        // The default starts at -1.0, so a call that fails to fill it shows as -1.
        double defaultValue = -1.0;
        instance.effect->GetParameterDefaultNormalizedValue (id.c_str(), &defaultValue);

        std::cout << "  #" << i << " \"" << instance.name (id) << "\" default " << juce::String (defaultValue, 6) << " \""
                  << instance.text (id, defaultValue) << "\" id " << id << "\n";
    }

    // The count includes the master bypass, so 15 means the 14 controls plus the bypass.
    return count == 15 ? std::string() : "expected 14 parameters and the master bypass, found " + std::to_string (count);
}

std::string setAndFollowAutomation (EffectInstance& instance, const std::string& name, const std::string& text)
{
    const auto id = instance.findParameter (name);
    // The log is cleared before the name is checked, so that afterwards it holds only what this
    // set caused.
    instance.host.automationLog.clear();

    if (id.empty())
        return "no parameter named " + name;

    if (auto error = instance.set (id, text); ! error.empty())
        return error;

    const auto value = instance.value (id);
    std::cout << "set \"" << name << "\" to \"" << text << "\": automation " << joined (instance.host.automationLog) << "; reads back "
              << juce::String (value, 6) << " \"" << instance.text (id, value) << "\"\n";

    const auto& log = instance.host.automationLog;

    // Exactly three entries are required: "touch <id>", one that begins with "set <id>", and
    // "release <id>".
    if (log.size() != 3 || log[0] != "touch " + id || log[1].rfind ("set " + id, 0) != 0 || log[2] != "release " + id)
        return "the automation delegate was not told touch, set and release for " + id;

    // After the release, the delegate must no longer hold the parameter as touched, and its record
    // of the current value must equal what the instance reads.
    if (instance.host.touchedParameters.count (id) != 0 || instance.host.currentValues[id] != value)
        return "the automation delegate's record of " + id + " disagrees with the instance";

    // The value must print back as the same text it was set from, so "30.0 dB" has to read back as
    // "30.0 dB".
    return instance.text (id, value) == text ? std::string() : "\"" + name + "\" reads back as \"" + instance.text (id, value) + "\"";
}

std::string checkChunks (HostSession& session, EffectInstance& instance)
{
    int32_t count = 0;
    // At most two ids are read into a zero-filled array, so a missing second chunk prints as four
    // zero bytes and fails the check below.
    AAX_CTypeID ids[2] {};
    instance.effect->GetNumberOfChunks (&count);

    for (int i = 0; i < std::min (count, 2); ++i)
        instance.effect->GetChunkIDFromIndex (i, &ids[i]);

    std::cout << "chunks: " << count << " (" << fourCharacters ((int32_t) ids[0]) << ", " << fourCharacters ((int32_t) ids[1]) << ")\n";

    if (count != 2 || ids[0] != controlsChunkID || ids[1] != juceChunkID)
        return "expected the controls chunk and the framework's state chunk";

    std::string error;
    const auto controls = instance.chunk (controlsChunkID, error);
    if (! error.empty())
        return error;

    // The comparison's result code is ignored; equal starts false, so a failed call counts as
    // different.
    const auto compare = [&instance] (const std::vector<char>& record)
    {
        AAX_CBoolean equal = false;
        instance.effect->CompareActiveChunk (reinterpret_cast<const AAX_SPlugInChunk*> (record.data()), &equal);
        return equal != 0;
    };

    const auto* header = reinterpret_cast<const AAX_SPlugInChunk*> (controls.data());
    const auto amount = instance.findParameter ("ZEL Amount");
    const auto amountBefore = instance.value (amount);
    // The controls chunk is compared three times: equal as written, different after "ZEL Amount"
    // moves to 20 %, and equal again once SetChunk has put it back. The amount must also return to
    // its earlier value.
    const auto equalBefore = compare (controls);

    if (auto setError = instance.set (amount, "20 %"); ! setError.empty())
        return setError;

    const auto equalAfterChange = compare (controls);
    instance.effect->SetChunk (controlsChunkID, header);
    const auto restored = instance.value (amount) == amountBefore && compare (controls);

    std::cout << "elck \"" << header->fName << "\": " << header->fSize << " bytes; compares " << (equalBefore ? "equal" : "DIFFERENT")
              << ", after a change " << (equalAfterChange ? "EQUAL" : "different") << ", read back " << (restored ? "equal" : "DIFFERENT")
              << "\n";

    if (! equalBefore || equalAfterChange || ! restored)
        return "the controls chunk did not compare and read back as written";

    const auto state = instance.chunk (juceChunkID, error);
    if (! error.empty())
        return error;

    // A second instance in the same session receives the state chunk. Its parameters must match
    // the first instance, and saving it again must give the same bytes.
    EffectInstance fresh (session, AAX_eStemFormat_Stereo, 48000.0);
    if (auto freshError = fresh.createAndInitialise(); ! freshError.empty())
        return freshError;

    fresh.effect->SetChunk (juceChunkID, reinterpret_cast<const AAX_SPlugInChunk*> (state.data()));
    const auto stateAgain = fresh.chunk (juceChunkID, error);
    int differences = 0;

    for (int i = 0; i < instance.numParameters(); ++i)
        differences += instance.value (instance.parameterID (i)) != fresh.value (instance.parameterID (i)) ? 1 : 0;

    const auto* stateHeader = reinterpret_cast<const AAX_SPlugInChunk*> (state.data());
    std::cout << "juce: " << stateHeader->fSize << " bytes; read back into a fresh instance: " << differences
              << " parameters differ, saved again " << (stateAgain == state ? "identical" : "DIFFERENT") << "\n";

    // An error while saving the fresh instance's chunk also fails the check.
    return error.empty() && differences == 0 && stateAgain == state ? std::string() : "the state chunk did not read back as written";
}

//==============================================================================
struct AudioCheck
{
    // A label for the printed line and for any error.
    const char* what;
    // Text settings as NAME=VALUE, applied before rendering.
    std::vector<std::string> settings;
    // Engages the host's master bypass for this render.
    bool bypass;
    // When true, the output must equal the input within 1e-6. When false, it must be finite and
    // more than 3 dB louder than the input.
    bool expectInputBack;
};

std::string runAudio (HostSession& session)
{
    const auto sampleRate = 48000.0;
    // One second of stereo at 48 kHz: 48000 samples per channel, a 1 kHz sine at -12 dBFS,
    // rendered in blocks of 512.
    juce::AudioBuffer<float> input (2, 48000), output (2, 48000);
    TestSignal::generate ("sine:1000:-12", sampleRate, input);

    const AudioCheck checks[] = {
        { "driven sine at the defaults", {}, false, false },
        { "global mix 0", { "Global Mix=0" }, false, true },
        { "master bypass", {}, true, true },
    };

    for (const auto& check : checks)
    {
        RenderRequest request { AAX_eStemFormat_Stereo, sampleRate, 512, check.settings, check.bypass };
        // The output is cleared before each check, so samples left by the previous check cannot
        // count for this one.
        output.clear();

        if (auto error = render (session,
                                 request,
                                 { input.getReadPointer (0), input.getReadPointer (1) },
                                 { output.getWritePointer (0), output.getWritePointer (1) },
                                 input.getNumSamples());
            ! error.empty())
            return check.what + std::string (": ") + error;

        float largestDifference = 0.0f;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                largestDifference = std::max (largestDifference, std::abs (output.getSample (ch, i) - input.getSample (ch, i)));

        const auto in = SignalStats::of (input), out = SignalStats::of (output);
        // This is the ratio of RMS levels in decibels: an output RMS twice the input's gives about
        // +6.02 dB, which passes the driven check.
        const auto gainDb = juce::Decibels::gainToDecibels (out.rms / in.rms);
        std::cout << "audio, " << check.what << ": output " << out.describe() << ", " << juce::String (gainDb, 2)
                  << " dB against the input, largest difference from the input " << largestDifference << "\n";

        const auto passed = check.expectInputBack ? largestDifference <= 1.0e-6f : out.finite && gainDb > 3.0f;
        if (! passed)
            return std::string (check.what) +
                   (check.expectInputBack ? ": the input did not come back" : ": the sine did not come out driven");
    }

    return {};
}

int runEveryStep (const std::string& path)
{
    HostSession session;

    if (auto error = loadAndDescribe (session, path, true); ! error.empty())
        return fail (error);

    {
        // The instance lives in this inner scope so that it is destroyed before failed checks and
        // the unload are examined.
        EffectInstance instance (session, AAX_eStemFormat_Stereo, 48000.0);
        if (auto error = instance.createAndInitialise(); ! error.empty())
            return fail (error);

        std::cout << "instance: " << session.liveObjects() << " live objects, " << instance.host.registeredParameters.size()
                  << " parameters registered with the automation delegate\n";

        // The steps share one instance and run in order, and the first error ends the run. Drive
        // and Limiter Mode are still changed when the chunks are checked, and the view is opened
        // last.
        const std::function<std::string()> steps[] = {
            [&] { return listParameters (instance); },
            [&] { return setAndFollowAutomation (instance, "ZEL Drive", "30.0 dB"); },
            [&] { return setAndFollowAutomation (instance, "Limiter Mode", "Aggro"); },
            [&] { return checkChunks (session, instance); },
            [&] { return runAudio (session); },
            [&] { return showAndCloseView (instance); },
        };

        for (const auto& step : steps)
            if (auto error = step(); ! error.empty())
                return fail (error);
    }

    // Failed checks are collected by the host services throughout the run and are examined only
    // once the instance is gone.
    if (! session.services.failedChecks.empty())
        return fail ("the module reported failed checks: " + joined (session.services.failedChecks));

    if (auto error = unloadAndCheck (session); ! error.empty())
        return fail (error);

    std::cout << "every step passed\n";
    return 0;
}

//==============================================================================
int renderToFile (const std::string& path, const HostArguments& args)
{
    const auto outPath = args.valueOf ("--out");
    if (outPath.isEmpty())
        return fail ("render needs --out FILE");

    // Unparsable numbers read as 0, so a garbage --rate or --seconds fails the range check below.
    const auto sampleRate = args.valueOf ("--rate", "48000").getDoubleValue();
    const auto channels = args.valueOf ("--channels", "2").getIntValue();
    const auto seconds = args.valueOf ("--seconds", "2").getDoubleValue();
    // The block size is clamped rather than refused: "--block 0" becomes 1.
    const auto blockSize = juce::jlimit (1, 65536, args.valueOf ("--block", "512").getIntValue());

    if (channels < 1 || channels > 2 || sampleRate < 8000.0 || sampleRate > 384000.0 || seconds <= 0.0 || seconds > 600.0)
        return fail ("--channels must be 1 or 2, --rate 8000..384000, --seconds up to 600");

    // The length is rounded to whole samples: 2 seconds at 48000 Hz gives 96000.
    juce::AudioBuffer<float> input (channels, (int) std::lround (seconds * sampleRate));
    // The signal is generated before the library is loaded, so a bad --signal fails without
    // loading anything.
    if (auto error = TestSignal::generate (args.valueOf ("--signal", "sine:440:-6"), sampleRate, input); error.isNotEmpty())
        return fail (error.toStdString());

    RenderRequest request { channels == 1 ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo,
                            sampleRate,
                            blockSize,
                            {},
                            args.tokens.contains ("--bypass") };
    for (const auto& setting : args.allValuesOf ("--set"))
        request.settings.push_back (setting.toStdString());

    HostSession session;
    if (auto error = loadAndDescribe (session, path, false); ! error.empty())
        return fail (error);

    juce::AudioBuffer<float> output (channels, input.getNumSamples());
    std::vector<const float*> in;
    std::vector<float*> out;

    for (int ch = 0; ch < channels; ++ch)
    {
        in.push_back (input.getReadPointer (ch));
        out.push_back (output.getWritePointer (ch));
    }

    if (auto error = render (session, request, in, out, input.getNumSamples()); ! error.empty())
        return fail (error);

    // The session is unloaded before the WAV file is written, so an unload error fails the render
    // even though the audio was produced.
    if (auto error = session.unload(); ! error.empty())
        return fail (error);

    // A relative --out is resolved against the working directory.
    const juce::File outFile (juce::File::getCurrentWorkingDirectory().getChildFile (outPath));
    if (! WavOutput::write (outFile, output, sampleRate))
        return fail ("cannot write " + outFile.getFullPathName().toStdString());

    std::cout << "rendered " << output.getNumSamples() << " samples x " << channels << " channels at " << sampleRate << " Hz in blocks of "
              << blockSize << "\n"
              << "input:  " << SignalStats::of (input).describe() << "\n"
              << "output: " << SignalStats::of (output).describe() << "\n"
              << "written: " << outFile.getFullPathName() << "\n";
    return 0;
}

/** Sets the parameter a NAME=VALUE setting names (or "#index") from its text form. */
std::string setFromText (EffectInstance& instance, const juce::String& setting)
{
    // The name is the trimmed text before the first '=' and the value the trimmed text after it,
    // so "Global Mix = 0" sets "Global Mix" from "0". Without any '=', the whole setting is the
    // name and the value is empty.
    const auto id = instance.findParameter (setting.upToFirstOccurrenceOf ("=", false, false).trim().toStdString());

    if (id.empty())
        return "no parameter for \"" + setting.toStdString() + "\"";

    return instance.set (id, setting.fromFirstOccurrenceOf ("=", false, false).trim().toStdString());
}

/** Sends one value or change to a parameter through the call named by via. */
AAX_Result sendValue (AAX_IACFEffectParameters_V4& effect, const std::string& via, const std::string& id, double value)
{
    // The update calls report the source as unknown. Any name not listed here falls through to
    // SetParameterNormalizedValue, though sendValues has already refused such names.
    if (via == "update")
        return effect.UpdateParameterNormalizedValue (id.c_str(), value, AAX_eUpdateSource_Unknown);
    if (via == "relative")
        return effect.SetParameterNormalizedRelative (id.c_str(), value);
    if (via == "update-relative")
        return effect.UpdateParameterNormalizedRelative (id.c_str(), value);

    return effect.SetParameterNormalizedValue (id.c_str(), value);
}

void printValues (const EffectInstance& instance, const char* prefix)
{
    for (int i = 0; i < instance.numParameters(); ++i)
    {
        const auto id = instance.parameterID (i);
        // Values are printed with six decimals.
        std::cout << prefix << " \"" << instance.name (id) << "\": " << juce::String (instance.value (id), 6) << "\n";
    }
}

int sendValues (const std::string& path, const HostArguments& args)
{
    const auto via = args.valueOf ("--via", "set").toStdString();

    // The --via value is checked before anything is loaded.
    if (via != "set" && via != "update" && via != "relative" && via != "update-relative")
        return fail ("--via is set, update, relative or update-relative");

    HostSession session;
    if (auto error = loadAndDescribe (session, path, false); ! error.empty())
        return fail (error);

    std::vector<char> state;

    {
        EffectInstance instance (session, AAX_eStemFormat_Stereo, 48000.0);
        if (auto error = instance.createAndInitialise(); ! error.empty())
            return fail (error);

        // Text settings go first, then the raw normalised values, each printed with the result the
        // call returned.
        for (const auto& setting : args.allValuesOf ("--set"))
            if (auto error = setFromText (instance, setting); ! error.empty())
                return fail (error);

        for (const auto& setting : args.allValuesOf ("--value"))
        {
            const auto id = instance.findParameter (setting.upToFirstOccurrenceOf ("=", false, false).trim().toStdString());
            if (id.empty())
                return fail ("no parameter for \"" + setting.toStdString() + "\"");

            // strtod reads nan and inf, which a host may send although no text shows them.
            const auto value = std::strtod (setting.fromFirstOccurrenceOf ("=", false, false).trim().toRawUTF8(), nullptr);
            std::cout << via << " " << id << " " << juce::String (value, 6) << ": " << sendValue (*instance.effect, via, id, value) << "\n";
        }

        printValues (instance, "value");

        std::string error;
        // The first instance's state chunk is kept after the instance is destroyed, so that a new
        // instance can be created from it.
        state = instance.chunk (juceChunkID, error);
        if (! error.empty())
            return fail (error);
    }

    {
        // The restored values are printed under their own prefix, next to the earlier ones, to
        // show what survives a save and restore.
        EffectInstance restored (session, AAX_eStemFormat_Stereo, 48000.0);
        if (auto error = restored.createFromChunk (state); ! error.empty())
            return fail (error);

        printValues (restored, "restored");
    }

    if (auto error = session.unload(); ! error.empty())
        return fail (error);

    return 0;
}
/** The plug-in's own state bytes in FILE as a record of the framework's state chunk, or empty. */
std::vector<char> chunkRecordFromFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    // Unreadable and empty files are refused, and so is any file too large for the header's 32-bit
    // size field.
    if (! file.loadFileAsData (bytes) || bytes.isEmpty() || bytes.getSize() > (size_t) std::numeric_limits<int32_t>::max())
        return {};

    // The record is the chunk header up to its data followed by the file's bytes: a 100-byte file
    // gives offsetof(fData) + 100 bytes, with fSize set to 100. The vector zero-fills, so the name
    // and any other header fields stay zero.
    std::vector<char> record (offsetof (AAX_SPlugInChunk, fData) + bytes.getSize());
    auto* header = reinterpret_cast<AAX_SPlugInChunk*> (record.data());
    header->fSize = (int32_t) bytes.getSize();
    header->fChunkID = juceChunkID;
    std::memcpy (header->fData, bytes.getData(), bytes.getSize());
    return record;
}

std::string slotsOf (const std::vector<char>& record)
{
    const auto* header = reinterpret_cast<const AAX_SPlugInChunk*> (record.data());
    // The A/B slots are read from the record's data part, whose length is taken from the header's
    // size field.
    return describeSavedSlots (header->fData, (size_t) header->fSize).toStdString();
}

int restoreState (const std::string& path, const HostArguments& args)
{
    const auto from = args.valueOf ("--from");
    const auto record = chunkRecordFromFile (juce::File::getCurrentWorkingDirectory().getChildFile (from));

    if (record.empty())
        return fail ("state needs --from FILE with the plug-in's state bytes");

    HostSession session;
    if (auto error = loadAndDescribe (session, path, false); ! error.empty())
        return fail (error);

    bool equal = true;

    {
        EffectInstance opened (session, AAX_eStemFormat_Stereo, 48000.0);
        const auto beforeRestore = args.allValuesOf ("--before-restore");

        // With no --before-restore, the first instance is created directly from the record.
        // Otherwise it is initialised, given the listed settings and only then restored, so that
        // the restore meets live values it may keep.
        if (beforeRestore.isEmpty())
        {
            if (auto error = opened.createFromChunk (record); ! error.empty())
                return fail (error);
        }
        else
        {
            if (auto error = opened.createAndInitialise(); ! error.empty())
                return fail (error);

            for (const auto& setting : beforeRestore)
                if (auto error = setFromText (opened, setting); ! error.empty())
                    return fail (error);

            if (auto error = opened.restoreChunk (record); ! error.empty())
                return fail (error);
        }

        std::string error;
        const auto saved = opened.chunk (juceChunkID, error);
        if (! error.empty())
            return fail (error);

        EffectInstance reopened (session, AAX_eStemFormat_Stereo, 48000.0);
        if (auto reopenError = reopened.createFromChunk (saved); ! reopenError.empty())
            return fail (reopenError);

        // Clearing the log after creation means that only the view and the second save can leave
        // automation entries, and any entry fails the round trip.
        reopened.host.automationLog.clear();

        if (args.tokens.contains ("--view"))
            if (auto viewError = showAndCloseView (reopened); ! viewError.empty())
                return fail (viewError);

        const auto savedAgain = reopened.chunk (juceChunkID, error);
        if (! error.empty())
            return fail (error);

        for (int i = 0; i < opened.numParameters(); ++i)
        {
            const auto id = opened.parameterID (i);

            // Each parameter that differs is printed as text, as it was and as it came back.
            if (opened.value (id) != reopened.value (id))
            {
                equal = false;
                std::cout << "parameter \"" << opened.name (id) << "\": " << opened.text (id, opened.value (id)) << " came back as "
                          << reopened.text (id, reopened.value (id)) << "\n";
            }
        }

        const auto& log = reopened.host.automationLog;
        // The round trip is compared between the two instances, not against the file: the values,
        // an empty automation log and identical saved bytes.
        equal = equal && log.empty() && savedAgain == saved;
        std::cout << "automation: " << (log.empty() ? "none" : joined (log)) << "\n"
                  << "juce: " << saved.size() << " bytes; saved again " << (savedAgain == saved ? "identical" : "DIFFERENT") << "\n"
                  << "slots saved: " << slotsOf (saved) << "; saved again: " << slotsOf (savedAgain) << "\n";
    }

    if (auto error = unloadAndCheck (session); ! error.empty())
        return fail (error);

    std::cout << "state round trip: " << (equal ? "equal" : "DIFFERENT") << "\n";
    // A difference exits with 2, distinct from the 1 that fail() returns for errors.
    return equal ? 0 : 2;
}
} // namespace

int main (int argc, char* argv[])
{
    // Tokens are the arguments without the program name, so the command and the library path are
    // the first two.
    HostArguments args { juce::StringArray (argv + 1, argc - 1) };

    if (args.tokens.size() < 2)
    {
        std::cerr << usage;
        return 64;
    }

    const auto command = args.tokens[0];
    // A relative library path is resolved against the working directory: "build/ZEL.so" becomes an
    // absolute path.
    const auto path = juce::File::getCurrentWorkingDirectory().getChildFile (args.tokens[1]).getFullPathName().toStdString();

    if (command == "describe")
        return describeTwice (path);
    if (command == "run")
        return runEveryStep (path);
    if (command == "render")
        return renderToFile (path, args);
    if (command == "values")
        return sendValues (path, args);
    if (command == "state")
        return restoreState (path, args);

    std::cerr << usage;
    return 64;
}
