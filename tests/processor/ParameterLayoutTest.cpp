/*
 * Checks the processor's parameter list against a table: order, IDs, names, ranges, defaults,
 * default texts and groups. It then tests the free text functions of ParameterLayout: the shared
 * number parser, the drive, amount and frequency texts, and the HPF and LPF texts and normalised
 * mappings. Those mappings each reserve an off value, 0 Hz for the high-pass and 20001 Hz for the
 * low-pass. Most checks compare exact strings or floats, so changes to formatting or rounding show
 * up here.
 */
#include "processor/ParameterLayout.h"
#include "processor/ZelAudioProcessor.h"

#include <gtest/gtest.h>

using namespace ParameterLayout;

namespace
{
// One expected parameter, with start, end, interval and default in the parameter's own units.
struct ParameterRow
{
    const char* id;
    const char* name;
    const char* group;
    float start, end, interval, defaultValue;
    const char* defaultText;
};

// Host order, ranges in real units, interval 0 where the range has its own snap.
const ParameterRow parameterTable[] = {
    { "bypassOn", "Bypass", "general", 0, 1, 1, 0, "Off" },
    { "inputGain", "Input", "general", -30, 30, 0.01f, 0, "0.00" },
    { "outputGain", "Output", "general", -30, 30, 0.01f, 0, "0.00" },
    { "zelDriveDb", "ZEL Drive", "pedal", 0, 36, 0.01f, 18, "18.0 dB" },
    { "zelFreq", "ZEL Frequency", "pedal", 30, 5000, 1, 1000, "1.00 kHz" },
    { "zelAmount", "ZEL Amount", "pedal", 0, 1, 0.001f, 0.5f, "50 %" },
    { "limiterButton", "Limiter Mode", "advanced", 0, 2, 1, 0, "Off" },
    { "channelMode", "Channel Mode (ignored in mono)", "advanced", 0, 1, 1, 0, "Stereo" },
    { "hpfHz", "HPF", "advanced", 0, 20000, 0, 0, "OFF" },
    { "lpfHz", "LPF", "advanced", 10, 20001, 0, 20001, "OFF" },
    { "filterButton", "Filters Placement", "advanced", 0, 1, 1, 0, "Pre Pedal" },
    { "wetPolarity", "Phase Flip", "advanced", 0, 1, 1, 0, "Off" },
    { "msDelayForPhase", "Delay (ms)", "advanced", 0, 6, 0.01f, 0, "0.00" },
    { "globalMix", "Global Mix", "advanced", 0, 100, 0.01f, 100, "100.00" },
};
} // namespace

TEST (ParameterLayout, MatchesTheParameterTableInHostOrder)
{
    ZelAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // The processor must expose exactly as many parameters as the table has rows, 14, so an added
    // parameter needs a new row in the right place.
    ASSERT_EQ (parameters.size(), (int) std::size (parameterTable));

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& row = parameterTable[i];
        SCOPED_TRACE (row.id);
        // Every parameter must be a ranged parameter, because the range and the text conversions
        // below are read through that interface.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        // 100 is the maximum length, large enough that no name is shortened.
        EXPECT_EQ (parameter->getName (100), row.name);
        // Labels are empty, so any unit appears only inside the value text.
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());

        const auto& range = parameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, row.start);
        EXPECT_FLOAT_EQ (range.end, row.end);
        EXPECT_FLOAT_EQ (range.interval, row.interval);

        const auto defaultNormalised = parameter->getDefaultValue();
        // The normalised default is converted back to real units before comparing, with a
        // tolerance of 1e-3 for skewed ranges.
        EXPECT_NEAR (parameter->convertFrom0to1 (defaultNormalised), row.defaultValue, 1.0e-3f);
        EXPECT_EQ (parameter->getText (defaultNormalised, 100), row.defaultText);

        // Uses the first group found for the parameter. Its ID must match the row, and its
        // separator must be a slash.
        auto* group = processor.getParameterTree().getGroupsForParameter (parameter).getFirst();
        ASSERT_NE (group, nullptr);
        EXPECT_EQ (group->getID(), row.group);
        EXPECT_EQ (group->getSeparator(), "/");
    }
}

TEST (ParameterLayout, GroupsHaveTheirNamesInOrder)
{
    ZelAudioProcessor processor;
    // false asks for direct subgroups only, so exactly the three top-level groups are counted, in
    // this order.
    const auto groups = processor.getParameterTree().getSubgroups (false);
    ASSERT_EQ (groups.size(), 3);
    EXPECT_EQ (groups[0]->getName(), "General");
    EXPECT_EQ (groups[1]->getName(), "Pedal");
    EXPECT_EQ (groups[2]->getName(), "Advanced");
}

TEST (ParameterLayout, FrequencySkewPutsOneKilohertzAtTheCentre)
{
    ZelAudioProcessor processor;
    auto* frequency = processor.valueTreeState.getParameter ("zelFreq");
    // The skew of the 30 to 5000 Hz range puts 1 kHz at the middle of the normalised range, within
    // 1 Hz.
    EXPECT_NEAR (frequency->convertFrom0to1 (0.5f), 1000.0f, 1.0f);
}

// One optionally signed number, which may start with a dot, can be followed by one unit from dB,
// ms, %, sec, s or x in any case, with spaces around it. Exponents, comma decimals, a double sign,
// two dots, Hz, empty text, a lone sign or unit, an expression, and a number too long to be
// ordinary all read as 0.
TEST (ParseValueText, ReadsPlainNumbersWithOneUnit)
{
    const std::pair<const char*, float> cases[] = {
        { "12.5 ms", 12.5f },
        { "-3dB", -3.0f },
        { "50%", 50.0f },
        { "2 sec", 2.0f },
        { "1.5x", 1.5f },
        { "+.5", 0.5f },
        { " 4 s ", 4.0f },
        { "1e3", 0.0f },
        { "1,5", 0.0f },
        { "--2", 0.0f },
        { "3.4.5", 0.0f },
        { "200 Hz", 0.0f },
        { "", 0.0f },
        { "-", 0.0f },
        { "5 DB", 5.0f },
        { "7 Ms", 7.0f },
        { "%", 0.0f },
        { "1+2", 0.0f },
        { "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
          "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
          "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
          "99999999999999999999999999999999999999999999999999",
          0.0f },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_FLOAT_EQ (parseValueText (text), expected) << '"' << text << '"';
}

TEST (TextConversions, ShowAndReadBack)
{
    // Drive is shown with one decimal and dB. Amount runs from 0 to 1 and is shown and read as a
    // percentage, so 0.5 is "50 %".
    EXPECT_EQ (driveToText (18.0f, 0), "18.0 dB");
    EXPECT_FLOAT_EQ (driveFromText ("12.5 dB"), 12.5f);
    EXPECT_EQ (amountToText (0.5f, 0), "50 %");
    EXPECT_FLOAT_EQ (amountFromText ("50%"), 0.5f);
    // Below 1000 Hz the frequency is cut down to whole hertz, not rounded, so 999.9 shows 999.
    // From 1000 Hz it switches to kHz with two decimals.
    EXPECT_EQ (frequencyToText (999.9f, 0), "999 Hz");
    EXPECT_EQ (frequencyToText (440.7f, 0), "440 Hz");
    EXPECT_EQ (frequencyToText (1000.0f, 0), "1.00 kHz");
}

TEST (TextConversions, FrequencyAcceptsTheUnitsItDisplays)
{
    // kHz multiplies by 1000, the unit may be in any case, and a bare number is taken as hertz. A
    // unit alone or a word gives 0.
    const std::pair<const char*, float> cases[] = {
        { "2 kHz", 2000.0f },  { "1.00 kHz", 1000.0f }, { "440 Hz", 440.0f }, { "440hz", 440.0f },
        { "1.5KHZ", 1500.0f }, { "440", 440.0f },       { "kHz", 0.0f },      { "abc Hz", 0.0f },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_FLOAT_EQ (frequencyFromText (text), expected) << text;

    ZelAudioProcessor processor;
    auto* frequency = processor.valueTreeState.getParameter ("zelFreq");
    EXPECT_NEAR (frequency->convertFrom0to1 (frequency->getValueForText ("2 kHz")), 2000.0f, 0.5f);
    // Unreadable text parses as 0, which the parameter's range clamps to its 30 Hz start.
    EXPECT_NEAR (frequency->convertFrom0to1 (frequency->getValueForText ("nonsense")), 30.0f, 0.5f);
}

TEST (TextConversions, FilterTextsAndOffValues)
{
    // The HPF reads "off" in any case with spaces as 0. Anything under 10 Hz, such as 9.4, is also
    // off. Above 20000 it clamps, and other values round to whole hertz.
    EXPECT_FLOAT_EQ (hpfFromText ("  oFf "), 0.0f);
    EXPECT_FLOAT_EQ (hpfFromText ("9.4"), 0.0f);
    EXPECT_FLOAT_EQ (hpfFromText ("25000"), 20000.0f);
    EXPECT_FLOAT_EQ (hpfFromText ("120.4"), 120.0f);
    // Display rounds first: 9.6 becomes 10 and is shown, while 9.4 rounds below 10 and shows OFF.
    EXPECT_EQ (hpfToText (9.6f, 0), "10");
    EXPECT_EQ (hpfToText (9.4f, 0), "OFF");
    EXPECT_EQ (hpfToText (200.0f, 0), "200");

    // The LPF's off value is 20001, one above its top. Input under 10 clamps to 10, and rounding
    // 20000.6 up lands on the off value.
    EXPECT_FLOAT_EQ (lpfFromText ("OFF"), 20001.0f);
    EXPECT_FLOAT_EQ (lpfFromText ("5"), 10.0f);
    EXPECT_FLOAT_EQ (lpfFromText ("20000.4"), 20000.0f);
    EXPECT_FLOAT_EQ (lpfFromText ("20000.6"), 20001.0f);
    EXPECT_EQ (lpfToText (20001.0f, 0), "OFF");
    EXPECT_EQ (lpfToText (20000.0f, 0), "20000");
}

TEST (FilterRanges, ScalesAndSnaps)
{
    // HPF normalised values from 0 to 0.02 are the off region and map to 0 Hz. 0.02 is 10 Hz, 0.51
    // is 200 Hz and 1 is 20000 Hz. Out-of-range hertz clamp to 0 or 1.
    EXPECT_FLOAT_EQ (hpfFrom0To1 (0.0f), 0.0f);
    EXPECT_FLOAT_EQ (hpfFrom0To1 (0.02f), 0.0f);
    EXPECT_NEAR (hpfFrom0To1 (0.51f), 200.0f, 1.0e-3f);
    EXPECT_NEAR (hpfFrom0To1 (1.0f), 20000.0f, 1.0e-2f);
    EXPECT_NEAR (hpfTo0To1 (10.0f), 0.02f, 1.0e-6f);
    EXPECT_NEAR (hpfTo0To1 (200.0f), 0.51f, 1.0e-6f);
    EXPECT_FLOAT_EQ (hpfTo0To1 (9.4f), 0.0f);
    EXPECT_FLOAT_EQ (hpfTo0To1 (30000.0f), 1.0f);
    EXPECT_FLOAT_EQ (hpfSnap (9.4f), 0.0f);
    EXPECT_FLOAT_EQ (hpfSnap (25000.0f), 20000.0f);
    EXPECT_FLOAT_EQ (hpfSnap (123.6f), 124.0f);

    // LPF normalised 0 is 10 Hz, 0.49 is 2000 Hz and 0.98 is 20000 Hz. Everything from 0.98 up
    // reads as the off value 20001.
    EXPECT_NEAR (lpfFrom0To1 (0.0f), 10.0f, 1.0e-4f);
    EXPECT_NEAR (lpfFrom0To1 (0.49f), 2000.0f, 1.0e-2f);
    EXPECT_FLOAT_EQ (lpfFrom0To1 (0.98f), 20001.0f);
    EXPECT_NEAR (lpfTo0To1 (20000.0f), 0.98f, 1.0e-6f);
    EXPECT_NEAR (lpfTo0To1 (2000.0f), 0.49f, 1.0e-6f);
    EXPECT_FLOAT_EQ (lpfTo0To1 (20001.0f), 1.0f);
    EXPECT_FLOAT_EQ (lpfSnap (20000.6f), 20001.0f);
    EXPECT_FLOAT_EQ (lpfSnap (3.0f), 10.0f);

    // The outer ends map onto the edge of the off region, which reads back as off.
    EXPECT_FLOAT_EQ (hpfFrom0To1 (hpfTo0To1 (10.0f)), 0.0f);
    EXPECT_FLOAT_EQ (lpfFrom0To1 (lpfTo0To1 (20000.0f)), 20001.0f);

    // Frequencies inside both ranges must survive the round trip through normalised form to within
    // 0.01 %.
    for (float hz : { 11.0f, 57.0f, 199.0f, 201.0f, 1234.0f, 19999.0f })
    {
        EXPECT_NEAR (hpfFrom0To1 (hpfTo0To1 (hz)), hz, hz * 1.0e-4f) << hz;
        EXPECT_NEAR (lpfFrom0To1 (lpfTo0To1 (hz)), hz, hz * 1.0e-4f) << hz;
    }
}
