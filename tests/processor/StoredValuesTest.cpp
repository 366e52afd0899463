/*
 * Checks that text which is no finite decimal number never reaches a parameter, whether it comes
 * from a preset file, a host state, or a slot block pasted in. NumberText is tested as the strict
 * reader, and every parameter is tested to refuse NaN and limit other values to 0..1. The
 * stored-value table drives the rest: each entry is written as the outputGain of a small document,
 * loaded through one path, and what the processor then writes is read back to confirm it holds
 * only numbers in range. A last pair of tests keeps text decoding inside the given bytes and
 * refuses presets that are little more than a byte order mark.
 */
#include "SlotTestSupport.h"

#include "processor/BoundedXml.h"
#include "processor/HostStateDocument.h"
#include "processor/NumberText.h"
#include "processor/SlotStateText.h"
#include "processor/TextDecoding.h"
#include "support/ScopedTempHome.h"
#include "support/XmlBlockText.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace SlotTestSupport;
using namespace ParameterIds;

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

/** What a document may hold as a value, and what outputGain (-30..30 dB,
    default 0) then holds: nothing means the value counts as missing. */
struct StoredValue
{
    // Holds the raw attribute text exactly as it is written into the document.
    const char* text;
    // Empty means the value counts as missing, so the parameter falls back to its default of 0 dB.
    std::optional<float> outputGain;
};

// NaN, infinities, overflow, trailing text and hex are treated as missing. ±1e300 is limited to
// ±30, and surrounding spaces are accepted.
const StoredValue storedValues[] = {
    { "nan", {} },        { "NaN", {} },      { "inf", {} },          { "-inf", {} },     { "1e999", {} },
    { "abc", {} },        { "", {} },         { "1E9999999999", {} }, { "12abc", {} },    { "0x10", {} },
    { "-1e300", -30.0f }, { "1e300", 30.0f }, { "-4.59", -4.59f },    { "1.5e1", 15.0f }, { " 7 ", 7.0f },
};

juce::String documentWithOutputGain (const juce::String& valueText, bool withBypass)
{
    // The drive entry of 30 is always present, so a test can see that the rest of the document
    // still applied. The bypass entry is added only when asked for.
    return "<ZELParamsV1 filterOffSentinelsVersion=\"1\">" + juce::String (withBypass ? "<PARAM id=\"bypassOn\" value=\"0\"/>" : "") +
           "<PARAM id=\"zelDriveDb\" value=\"30\"/><PARAM id=\"outputGain\" value=\"" + valueText + "\"/></ZELParamsV1>";
}

/** Every PARAM value of a document block reads as a finite number in its parameter's range. */
void expectOnlyNumbersInRange (ZelAudioProcessor& processor, const juce::MemoryBlock& block, const juce::String& where)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    ASSERT_NE (xml, nullptr) << where;

    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
    {
        // A PARAM without a value holds no number to check.
        if (! param->hasAttribute ("value"))
            continue;

        const auto value = NumberText::read (param->getStringAttribute ("value"));
        ASSERT_TRUE (value.has_value()) << where << ": " << param->toString();

        // Entries whose id names no parameter are only checked for being a number.
        if (auto* parameter = processor.valueTreeState.getParameter (param->getStringAttribute ("id")))
        {
            const auto& range = parameter->getNormalisableRange();
            EXPECT_GE (*value, range.start) << where << ": " << param->toString();
            EXPECT_LE (*value, range.end) << where << ": " << param->toString();
        }
    }
}

/** The footswitch of the host state the processor writes reads as a finite
    number in 0..1: the value it holds. */
void expectFootswitchSaved (ZelAudioProcessor& processor, float expected, const juce::String& where)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto xml = BoundedXml::readBlock (state.getData(), state.getSize());
    ASSERT_NE (xml, nullptr) << where;

    // The host state stores the footswitch as an attribute of the root element.
    const auto value = NumberText::read (xml->getStringAttribute (bypassOn));
    ASSERT_TRUE (value.has_value()) << where << ": " << xml->getStringAttribute (bypassOn);
    EXPECT_EQ (*value, expected) << where;
}

/** Both slot blocks of the host state the processor writes. */
std::array<juce::MemoryBlock, 2> savedSlots (ZelAudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto contents = HostStateDocument::read (state.getData(), (int) state.getSize());
    // If the state cannot be read, both blocks are empty. expectOnlyNumbersInRange then fails on
    // its null XML, so a read failure cannot pass silently.
    return contents ? contents->slotStates : std::array<juce::MemoryBlock, 2> {};
}
} // namespace

TEST (NumberText, ReadsDecimalNumbersAndNothingElse)
{
    // Accepted forms include a leading plus, a bare leading or trailing point, either exponent
    // letter and surrounding spaces. 1e-99999999 underflows to 0 and is accepted, while overflow
    // is refused.
    const std::pair<const char*, double> numbers[] = {
        { "18.0", 18.0 },       { "-4.59", -4.59 },
        { "+.5", 0.5 },         { "1.", 1.0 },
        { "1.0e-06", 1.0e-6 },  { " 20001 ", 20001.0 },
        { "1E3", 1000.0 },      { "-1e300", -1.0e300 },
        { "1e-99999999", 0.0 }, { "0.4000000059604645", 0.4000000059604645 },
    };

    for (const auto& [text, expected] : numbers)
    {
        const auto value = NumberText::read (juce::String (text));
        ASSERT_TRUE (value.has_value()) << text;
        EXPECT_EQ (*value, expected) << text;
    }

    // The last text is a 1 followed by 333 zeros, far beyond the double range, so it is refused
    // like 1e999.
    for (auto* text :
         { "",
           " ",
           "nan",
           "-nan",
           "inf",
           "-Infinity",
           "1e999",
           "1E9999999999",
           "abc",
           "1e",
           "1e+",
           ".",
           "-",
           "--1",
           "1.2.3",
           "0x10",
           "1,5",
           "12 dB",
           "1"
           "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
           "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
           "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" })
        EXPECT_FALSE (NumberText::read (juce::String (text)).has_value()) << text;

    // The var overload takes ints and doubles but refuses NaN and a void var.
    EXPECT_EQ (NumberText::read (juce::var (2.5)), 2.5);
    EXPECT_EQ (NumberText::read (juce::var (3)), 3.0);
    EXPECT_FALSE (NumberText::read (juce::var (std::numeric_limits<double>::quiet_NaN())).has_value());
    EXPECT_FALSE (NumberText::read (juce::var()).has_value());
}

TEST (ParameterGate, RefusesNonNumbersAndLimitsTheRestOnEveryParameter)
{
    ZelAudioProcessor processor;

    for (auto* parameter : processor.getParameters())
    {
        // Every parameter is assumed to be ranged; the ASSERT stops the test if one is not.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (ranged, nullptr);
        auto* raw = processor.valueTreeState.getRawParameterValue (ranged->paramID);

        // 0.75 is a known in-range value, so the NaN sent next can be seen to leave it unchanged.
        ranged->setValueNotifyingHost (0.75f);
        const auto kept = ranged->getValue();

        struct Listener : juce::AudioProcessorParameter::Listener
        {
            void parameterValueChanged (int, float value) override { last = value; }
            void parameterGestureChanged (int, bool) override {}
            float last = 0.0f;
        } listener;

        ranged->addListener (&listener);
        ranged->setValueNotifyingHost (notANumber);
        EXPECT_EQ (ranged->getValue(), kept) << ranged->paramID;
        // The raw value from valueTreeState must agree with the kept value, so nothing downstream
        // sees the NaN.
        EXPECT_EQ (raw->load(), ranged->convertFrom0to1 (kept)) << ranged->paramID;

        // The change message carried the refused value; the kept one follows it.
        deliverPostedMessages();
        EXPECT_EQ (listener.last, kept) << ranged->paramID;
        ranged->removeListener (&listener);

        // Positive infinity and 1.5 are held as 1, negative infinity and -0.5 as 0, both on the
        // parameter and in its raw value.
        for (const auto& [sent, held] :
             { std::pair { infinity, 1.0f }, std::pair { -infinity, 0.0f }, std::pair { 1.5f, 1.0f }, std::pair { -0.5f, 0.0f } })
        {
            ranged->setValueNotifyingHost (sent);
            EXPECT_EQ (ranged->getValue(), held) << ranged->paramID << " " << sent;
            EXPECT_EQ (raw->load(), ranged->convertFrom0to1 (held)) << ranged->paramID << " " << sent;
        }
    }
}

TEST (StoredValues, APresetValueThatIsNoNumberCountsAsMissing)
{
    // The temporary home directory keeps the preset files written here out of the real user
    // folder.
    ScopedTempHome home;
    ZelAudioProcessor processor;
    const auto file = processor.presetManager->getUserFolder().getChildFile ("Hostile.mrv");

    for (const auto& stored : storedValues)
    {
        // Starting from 12 dB, which is in no table entry, shows whether the load set the value.
        setValue (processor, outputGain, 12.0f);
        ASSERT_TRUE (file.replaceWithText (documentWithOutputGain (stored.text, true)));
        ASSERT_TRUE (processor.presetManager->loadPresetFile (file)) << stored.text;

        // A PARAM without a value gives the parameter its default.
        EXPECT_NEAR (valueOf (processor, outputGain), stored.outputGain.value_or (0.0f), 1.0e-4f) << stored.text;
        EXPECT_EQ (valueOf (processor, zelDriveDb), 30.0f) << stored.text;

        juce::String savedId;
        // A code of 0 is taken as a successful save.
        ASSERT_EQ (processor.presetManager->saveUserPreset ("Saved", savedId).code, 0);
        const auto saved = processor.presetManager->getUserFolder().getChildFile ("Saved.mrv").loadFileAsString();
        expectOnlyNumbersInRange (processor, blockOfText (saved), juce::String ("preset saved after ") + stored.text);
    }
}

// The same values as the footswitch beside the slots: a number is limited to
// 0..1, anything else counts as missing and the live footswitch stays.
TEST (StoredValues, HostStateSlotsAndFootswitchHoldOnlyNumbersInRangeOnceRead)
{
    for (const auto& stored : storedValues)
    {
        // A fresh processor per value keeps one value's result from carrying over to the next.
        ZelAudioProcessor processor;
        setValue (processor, outputGain, 12.0f);

        HostStateDocument::Contents contents;
        for (auto& block : contents.slotStates)
            block = blockOfText (documentWithOutputGain (stored.text, false));

        auto xml = HostStateDocument::createXml (contents);
        // The footswitch on the root gets the same text. Both slots get the document without
        // bypass.
        xml->setAttribute (bypassOn, stored.text);
        juce::MemoryBlock state;
        BoundedXml::writeBlock (*xml, state);

        for (const auto live : { 0.0f, 1.0f })
        {
            setValue (processor, bypassOn, live);
            processor.setStateInformation (state.getData(), (int) state.getSize());

            // Numbers are limited to 0..1, so -4.59 gives 0 and 1e300 gives 1. Text that is no
            // number leaves whichever footswitch was live, which is why both 0 and 1 are tried.
            const auto footswitch = stored.outputGain ? juce::jlimit (0.0f, 1.0f, *stored.outputGain) : live;
            EXPECT_EQ (valueOf (processor, bypassOn), footswitch) << stored.text << ", live " << live;
            expectFootswitchSaved (processor, footswitch, juce::String ("footswitch after ") + stored.text);
        }

        EXPECT_NEAR (valueOf (processor, outputGain), stored.outputGain.value_or (0.0f), 1.0e-4f) << stored.text;

        // The slot that was not applied is saved again as it was read.
        for (const auto& block : savedSlots (processor))
            expectOnlyNumbersInRange (processor, block, juce::String ("host state slot after ") + stored.text);

        // Switching to it applies the same values.
        processor.selectSlotB();
        // Slot B held the same document, so switching to it must give the same outputGain.
        EXPECT_NEAR (valueOf (processor, outputGain), stored.outputGain.value_or (0.0f), 1.0e-4f) << stored.text;
    }
}

TEST (StoredValues, APastedSlotHoldsOnlyNumbersInRange)
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    for (const auto& stored : storedValues)
    {
        setValue (processor, outputGain, 12.0f);
        const auto block = blockOfText (documentWithOutputGain (stored.text, false));

        // Slot 1 is written while stored and slot 0 while live, so both the stored and the applied
        // path see the value.
        ASSERT_TRUE (processor.writeSlotState (1, block)) << stored.text;
        ASSERT_TRUE (processor.writeSlotState (0, block)) << stored.text;
        EXPECT_NEAR (valueOf (processor, outputGain), stored.outputGain.value_or (0.0f), 1.0e-4f) << stored.text;

        for (const auto& saved : savedSlots (processor))
            expectOnlyNumbersInRange (processor, saved, juce::String ("pasted slot after ") + stored.text);
    }
}

TEST (StoredValues, ASecondEntryThatIsNoNumberCountsAsMissing)
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    setValue (processor, outputGain, 12.0f);

    // The second outputGain entry is the one that counts. Its NaN makes the value missing, giving
    // the default of 0 rather than the first entry's -6.
    const auto block = blockOfText (R"(<ZELParamsV1 filterOffSentinelsVersion="1"><PARAM id="outputGain" value="-6"/>)"
                                    R"(<PARAM id="outputGain" value="nan"/></ZELParamsV1>)");
    ASSERT_TRUE (processor.writeSlotState (0, block));
    EXPECT_EQ (valueOf (processor, outputGain), 0.0f);
}

TEST (TextDecoding, StaysInsideTheBytes)
{
    // Copies of exactly these sizes, so that AddressSanitizer sees a read past them.
    const std::pair<std::vector<unsigned char>, juce::String> cases[] = {
        { { 0xef, 0xbb, 0xbf }, {} },
        { { 0xef, 0xbb, 0xbf, 0xc3 }, juce::String::charToString (0xc3) },
        { { 0xef, 0xbb, 0xbf, 0xe2, 0x82 }, juce::String::charToString (0xe2) + juce::String::charToString (0x201a) },
        { { 0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf }, juce::String::charToString (0xfeff) },
        { { 0xef, 0xbb, 0xbf, '<', 'a', '/', '>' }, "<a/>" },
        { { 'x' }, "x" },
        { { 0xff, 0xfe, 'h', 0 }, "h" },
        // Not UTF-8 after its mark: Windows-1252, even where what follows the
        // mark looks like a UTF-16 one (read at an odd address before).
        { { 0xef, 0xbb, 0xbf, 0xfe, 0xff, 'a', 'b' }, juce::String::charToString (0xfe) + juce::String::charToString (0xff) + "ab" },
    };

    for (const auto& [bytes, expected] : cases)
    {
        // A heap copy of exactly the case's size makes any read past the end visible to
        // AddressSanitizer.
        const std::unique_ptr<unsigned char[]> exact (new unsigned char[bytes.size()]);
        std::copy (bytes.begin(), bytes.end(), exact.get());
        EXPECT_EQ (TextDecoding::fromBytes (exact.get(), bytes.size()), expected) << bytes.size();
    }
}

TEST (StoredValues, APresetOfAByteOrderMarkAndLittleElseIsNotLoaded)
{
    ScopedTempHome home;
    ZelAudioProcessor processor;
    const auto file = processor.presetManager->getUserFolder().getChildFile ("Mark.mrv");

    // A mark alone, or followed by a cut multibyte sequence, decodes to no document, so the load
    // fails.
    for (const auto& bytes : { juce::MemoryBlock ("\xef\xbb\xbf", 3),
                               juce::MemoryBlock ("\xef\xbb\xbf\xc3", 4),
                               juce::MemoryBlock ("\xef\xbb\xbf\xf0\x9f", 5) })
    {
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        EXPECT_FALSE (processor.presetManager->loadPresetFile (file));
    }

    juce::MemoryBlock marked ("\xef\xbb\xbf", 3);
    const auto text = documentWithOutputGain ("-3", true);
    // The same mark followed by a complete document does load and sets outputGain to -3.
    marked.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
    ASSERT_TRUE (file.replaceWithData (marked.getData(), marked.getSize()));
    EXPECT_TRUE (processor.presetManager->loadPresetFile (file));
    EXPECT_EQ (valueOf (processor, outputGain), -3.0f);
}
