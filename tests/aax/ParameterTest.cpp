/*
 * Exercises the SDK's float parameter and its linear taper and number display delegates through
 * tables of cases, each row pairing an input with its expected result. Most tests build a fresh
 * parameter with makeParameter, so rows never share state, and read the outcome back through
 * realValue. Tests that need a host either install MockHostServices for their scope to collect
 * assertion reports, or attach a MockController through an automation delegate to record the calls
 * a parameter makes. The cases pin down clamping, refusal of NaN and infinity, step rounding, text
 * cutting and the choice of shortened name.
 */
#include "MockHost.h"

#include <AAX_CLinearTaperDelegate.h>
#include <AAX_CNumberDisplayDelegate.h>
#include <AAX_CParameter.h>
#include <AAX_VAutomationDelegate.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace aaxmock;

namespace
{
// Invalid host inputs; the rows that use them expect either a refusal or an unchanged value.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

/** A parameter as the framework's wrapper makes it: 0 to 1, three decimals. */
std::unique_ptr<AAX_CParameter<float>> makeParameter (const char* id = "Gain", float defaultValue = 0.5f)
{
    // With a default of 1.5 the parameter starts clamped at 1, and every parameter built here
    // reports Automatable() as true.
    return std::make_unique<AAX_CParameter<float>> (id,
                                                    AAX_CString ("Gain"),
                                                    defaultValue,
                                                    AAX_CLinearTaperDelegate<float, 0>(),
                                                    AAX_CNumberDisplayDelegate<float, 3>(),
                                                    true);
}

// The value starts at -1, so a getter that fails without writing shows up both as a failed
// expectation and as -1 in the caller's comparison.
float realValue (const AAX_IParameter& parameter)
{
    float value = -1;
    EXPECT_TRUE (parameter.GetValueAsFloat (&value));
    return value;
}

//==============================================================================
TEST (LinearTaper, MapsEitherWayAndConstrains)
{
    // rising spans -12 to 12, so normalized 0.5 gives -12 + 0.5 * 24 = 0; falling runs the other
    // way, so 0.25 gives 12 - 0.25 * 24 = 6; flat has no width and yields 3 for any input.
    const AAX_CLinearTaperDelegate<float> rising (-12.0f, 12.0f), falling (12.0f, -12.0f), flat (3.0f, 3.0f);

    struct Case
    {
        const AAX_CLinearTaperDelegate<float>& taper;
        double normalized;
        float real;
    };

    // Normalized inputs outside 0..1, such as 2, -1 and 1e300, land on the nearer end instead of
    // extrapolating past it.
    const Case toReal[] = { { rising, 0.0, -12.0f },  { rising, 0.5, 0.0f },    { rising, 1.0, 12.0f },  { rising, 2.0, 12.0f },
                            { rising, -1.0, -12.0f }, { rising, 1e300, 12.0f }, { falling, 0.25, 6.0f }, { flat, 0.7, 3.0f } };

    for (const auto& c : toReal)
        EXPECT_FLOAT_EQ (c.taper.NormalizedToReal (c.normalized), c.real) << c.normalized;

    // Reals beyond the range clamp too: 40 on rising gives 1 and -40 gives 0; on falling, -6 gives
    // (-6 - 12) / -24 = 0.75; a flat taper answers 0.5 for any real.
    const Case toNormalized[] = { { rising, 0.5, 0.0f },
                                  { rising, 1.0, 40.0f },
                                  { rising, 0.0, -40.0f },
                                  { falling, 0.75, -6.0f },
                                  { flat, 0.5, 100.0f } };

    for (const auto& c : toNormalized)
        EXPECT_DOUBLE_EQ (c.taper.RealToNormalized (c.real), c.normalized) << c.real;

    // Constraining passes NaN through unchanged instead of clamping it to an end.
    EXPECT_TRUE (std::isnan (rising.ConstrainRealValue (std::numeric_limits<float>::quiet_NaN())));
}

TEST (NumberDisplay, ThreeDecimalsCutToTheLimit)
{
    // Formats with three decimals and then cuts the text to the limit; a cut that ends on the
    // decimal point drops the point as well.
    const AAX_CNumberDisplayDelegate<float, 3> display;

    struct Case
    {
        float value;
        int32_t limit;
        const char* text;
    };

    // 0.500 fits a limit of 5 whole and becomes 0.50 at limit 4; at limit 2 it is cut to 0. and
    // the dangling point goes, leaving 0; 12.25 at limit 3 becomes 12. and then 12; limits of 0 or
    // below give an empty string.
    const Case cases[] = { { 0.5f, 100, "0.500" }, { 0.5f, 5, "0.500" }, { 0.5f, 4, "0.50" }, { 0.5f, 2, "0" },   { 0.5f, 1, "0" },
                           { 0.5f, 0, "" },        { 0.5f, -3, "" },     { -2.0f, 3, "-2" },  { 12.25f, 3, "12" } };

    for (const auto& c : cases)
    {
        // Seeded with text so the check shows the output is replaced, even by an empty string.
        AAX_CString text ("old");
        EXPECT_TRUE (display.ValueToString (c.value, c.limit, &text));
        EXPECT_STREQ (text.Get(), c.text) << c.value << " limit " << c.limit;
    }
}

TEST (NumberDisplay, ReadsANumberFromTheStartAndRefusesTheRest)
{
    const AAX_CNumberDisplayDelegate<float, 3> display;

    struct Case
    {
        const char* text;
        bool parsed;
        float value;
    };

    // Leading spaces are skipped and text after the number is ignored; text with no number, an
    // empty string, NaN, and magnitudes past float's range such as 1e300 and -1e39 are refused.
    const Case cases[] = { { "  3.5", true, 3.5f }, { "12 dB", true, 12.0f }, { "-0.25", true, -0.25f }, { "abc", false, 0.0f },
                           { "", false, 0.0f },     { "1e300", false, 0.0f }, { "nan", false, 0.0f },    { "-1e39", false, 0.0f } };

    for (const auto& c : cases)
    {
        // Seeded with 99, while failed rows expect 0, so a refused parse still writes 0 to the
        // output.
        float value = 99.0f;
        EXPECT_EQ (display.StringToValue (AAX_CString (c.text), &value), c.parsed) << c.text;
        EXPECT_FLOAT_EQ (value, c.value) << c.text;
    }
}

//==============================================================================
TEST (Parameter, StartsAtItsConstrainedDefaultWith128Steps)
{
    const auto parameter = makeParameter ("Gain", 1.5f);

    EXPECT_STREQ (parameter->Identifier(), "Gain");
    EXPECT_FLOAT_EQ (realValue (*parameter), 1.0f);
    EXPECT_EQ (parameter->GetNumberOfSteps(), 128u);
    EXPECT_EQ (parameter->GetType(), AAX_eParameterType_Continuous);
    EXPECT_TRUE (parameter->Automatable());

    bool b = false;
    int32_t i = 0;
    double d = 0;
    // A float parameter refuses reads as bool, int32 or double; because || stops at the first
    // true, the expectation holds only if all three fail.
    EXPECT_FALSE (parameter->GetValueAsBool (&b) || parameter->GetValueAsInt32 (&i) || parameter->GetValueAsDouble (&d));
}

TEST (Parameter, StepsAndNormalizedValuesConvertBothWays)
{
    const auto parameter = makeParameter();

    struct Case
    {
        double normalized;
        uint32_t step;
    };

    // In-range values map onto steps 0..127, with 0.25 landing on 32 and 0.5 on 64; values past
    // either end clamp, and both NaN and infinity give step 0, not the top step.
    const Case toStep[] = { { 0.5, 64 }, { 0.25, 32 }, { 1.0, 127 }, { 0.0, 0 }, { 1.7, 127 }, { -0.2, 0 }, { nan, 0 }, { inf, 0 } };

    for (const auto& c : toStep)
        EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (c.normalized), c.step) << c.normalized;

    // Going back, a step becomes step / 127, so step 64 gives 64/127 rather than 0.5, and step 200
    // clamps to 1.
    const Case toNormalized[] = { { 1.0, 127 }, { 1.0, 200 }, { 64.0 / 127.0, 64 }, { 0.0, 0 } };

    for (const auto& c : toNormalized)
        EXPECT_DOUBLE_EQ (parameter->GetNormalizedValueFromStep (c.step), c.normalized) << c.step;

    // Step 32 of 127 gives a real value of 32/127 on the 0..1 taper, and reading the step back
    // returns 32.
    parameter->SetStepValue (32);
    EXPECT_FLOAT_EQ (realValue (*parameter), 32.0f / 127.0f);
    EXPECT_EQ (parameter->GetStepValue(), 32u);

    // With a single step every normalized value maps to step 0 and every step to 0.0, and setting
    // step 0 leaves the earlier value of 32/127 in place.
    parameter->SetNumberOfSteps (1);
    EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (0.9), 0u);
    EXPECT_EQ (parameter->GetNormalizedValueFromStep (5), 0.0);
    parameter->SetStepValue (0);
    EXPECT_FLOAT_EQ (realValue (*parameter), 32.0f / 127.0f);
}

TEST (Parameter, ZeroStepsAndLongIdentifiersAreReportedAndHandled)
{
    // While this object lives, the SDK's assertion reports go into services.asserts, which the end
    // of the test counts.
    MockHostServices services ({ 3 });
    const ScopedHostServices started (services);

    const auto parameter = makeParameter();
    // Zero steps is refused with an assertion report, and the count stays at 128.
    parameter->SetNumberOfSteps (0);
    EXPECT_EQ (parameter->GetNumberOfSteps(), 128u);

    // Identifiers keep at most 31 characters: 31 is kept whole, while 32 is cut to its first 31
    // and raises the second report.
    const std::string exactly31 (31, 'a'), exactly32 (32, 'b');
    EXPECT_STREQ (makeParameter (exactly31.c_str())->Identifier(), exactly31.c_str());
    EXPECT_STREQ (makeParameter (exactly32.c_str())->Identifier(), exactly32.substr (0, 31).c_str());

    ASSERT_EQ (services.asserts.size(), 2u);
    EXPECT_EQ (services.asserts[0].condition, "0 < numSteps");
    EXPECT_EQ (services.asserts[1].condition, "len < eParameterDefaultMaxIdentifierSize");
}

TEST (Parameter, ValuesFromTheHostAreCheckedWhereTheyEnter)
{
    struct Case
    {
        const char* name;
        std::function<void (AAX_CParameter<float>&)> apply;
        float expected;
    };

    // Each row runs on its own parameter starting at 0.5, so an expected 0.5 means the input was
    // ignored. Out-of-range numbers clamp (normalized 1.5 to 1, float 3 to 1, text -4 to 0) and
    // the setter reports success, while NaN, infinity, 1e300 as text and text with no number
    // change nothing and the float and text setters return false.
    const Case cases[] = {
        { "normalized above 1", [] (auto& p) { p.SetNormalizedValue (1.5); }, 1.0f },
        { "normalized below 0", [] (auto& p) { p.SetNormalizedValue (-0.5); }, 0.0f },
        { "normalized NaN", [] (auto& p) { p.SetNormalizedValue (nan); }, 0.5f },
        { "normalized infinity", [] (auto& p) { p.SetNormalizedValue (inf); }, 0.5f },
        { "update NaN", [] (auto& p) { p.UpdateNormalizedValue (nan); }, 0.5f },
        { "update above 1", [] (auto& p) { p.UpdateNormalizedValue (7.0); }, 1.0f },
        { "float NaN", [] (auto& p) { EXPECT_FALSE (p.SetValueWithFloat (std::numeric_limits<float>::quiet_NaN())); }, 0.5f },
        { "float infinity", [] (auto& p) { EXPECT_FALSE (p.SetValueWithFloat (std::numeric_limits<float>::infinity())); }, 0.5f },
        { "float out of range", [] (auto& p) { EXPECT_TRUE (p.SetValueWithFloat (3.0f)); }, 1.0f },
        { "text", [] (auto& p) { EXPECT_TRUE (p.SetValueWithString (AAX_CString ("0.75"))); }, 0.75f },
        { "text out of range", [] (auto& p) { EXPECT_TRUE (p.SetValueWithString (AAX_CString ("-4"))); }, 0.0f },
        { "text too large", [] (auto& p) { EXPECT_FALSE (p.SetValueWithString (AAX_CString ("1e300"))); }, 0.5f },
        { "text without a number", [] (auto& p) { EXPECT_FALSE (p.SetValueWithString (AAX_CString ("loud"))); }, 0.5f },
        { "default NaN",
          [] (auto& p)
          {
              // A NaN default is ignored, so the reset that follows still lands on 0.5.
              p.SetNormalizedDefaultValue (nan);
              p.SetToDefaultValue();
          },
          0.5f },
        { "default above 1",
          [] (auto& p)
          {
              // A default of 2 is clamped to 1 before the reset uses it.
              p.SetNormalizedDefaultValue (2.0);
              p.SetToDefaultValue();
          },
          1.0f },
        { "other types",
          [] (auto& p) { EXPECT_FALSE (p.SetValueWithBool (true) || p.SetValueWithInt32 (1) || p.SetValueWithDouble (1.0)); },
          0.5f },
    };

    for (const auto& c : cases)
    {
        const auto parameter = makeParameter();
        c.apply (*parameter);
        EXPECT_FLOAT_EQ (realValue (*parameter), c.expected) << c.name;
    }
}

TEST (Parameter, TextsForNormalizedValues)
{
    const auto parameter = makeParameter();

    struct Case
    {
        double normalized;
        int32_t limit;
        bool converted;
        const char* text;
    };

    // 0.25 formats as 0.250 and limit 3 cuts it to 0.2; 1.5 is clamped to 1 before formatting; NaN
    // and negative infinity return false and leave the string empty.
    const Case cases[] = { { 0.25, 10, true, "0.250" },
                           { 0.25, 3, true, "0.2" },
                           { 1.5, 10, true, "1.000" },
                           { nan, 10, false, "" },
                           { -inf, 10, false, "" } };

    for (const auto& c : cases)
    {
        AAX_CString text;
        EXPECT_EQ (parameter->GetStringFromNormalizedValue (c.normalized, c.limit, text), c.converted) << c.normalized;
        EXPECT_STREQ (text.Get(), c.text) << c.normalized;
    }

    double normalized = -1;
    EXPECT_TRUE (parameter->GetNormalizedValueFromString (AAX_CString ("0.8"), &normalized));
    // The expected number is 0.8 rounded to the nearest float and widened to double, which is
    // consistent with the text passing through a float on its way to the normalized value.
    EXPECT_DOUBLE_EQ (normalized, 0.800000011920929);
    EXPECT_FALSE (parameter->GetNormalizedValueFromString (AAX_CString ("x"), &normalized));
    // An infinite real is refused instead of being clamped to 1.
    EXPECT_FALSE (parameter->GetNormalizedValueFromFloat (std::numeric_limits<float>::infinity(), &normalized));

    float real = -1;
    EXPECT_FALSE (parameter->GetFloatFromNormalizedValue (nan, &real));
    EXPECT_TRUE (parameter->GetFloatFromNormalizedValue (0.5, &real));
    EXPECT_FLOAT_EQ (real, 0.5f);

    AAX_CString current;
    EXPECT_TRUE (parameter->GetValueAsString (&current));
    EXPECT_STREQ (current.Get(), "0.500");
    // A null output pointer is refused instead of being written through.
    EXPECT_FALSE (parameter->GetValueAsString (nullptr));
}

TEST (Parameter, ShortenedNamesPickTheLongestThatFits)
{
    auto parameter = std::make_unique<AAX_CParameter<float>> ("Drive",
                                                              AAX_CString ("Pedal Drive!"),
                                                              0.0f,
                                                              AAX_CLinearTaperDelegate<float>(),
                                                              AAX_CNumberDisplayDelegate<float, 3>());
    // With no shortened names added yet, even a length of 3 returns the full 12-character name.
    EXPECT_STREQ (parameter->ShortenedName (3).Get(), "Pedal Drive!");

    parameter->AddShortenedName ("Driv");
    parameter->AddShortenedName ("PdlDrive");

    struct Case
    {
        int32_t length;
        const char* name;
    };

    // The longest candidate not over the length wins: 6 gives the 4-character name, and so does 3
    // although nothing fits it; 8 and 11 give the 8-character one; 12 fits the full name, and -1
    // also returns it.
    const Case cases[] = { { 6, "Driv" },      { 3, "Driv" },          { 8, "PdlDrive" },
                           { 11, "PdlDrive" }, { 12, "Pedal Drive!" }, { -1, "Pedal Drive!" } };

    for (const auto& c : cases)
        EXPECT_STREQ (parameter->ShortenedName (c.length).Get(), c.name) << c.length;

    // A second 4-character candidate: with two of equal length, length 5 returns the one added
    // last, and clearing all candidates falls back to the full name.
    parameter->AddShortenedName ("Dr!!");
    EXPECT_STREQ (parameter->ShortenedName (5).Get(), "Dr!!");
    parameter->ClearShortenedNames();
    EXPECT_STREQ (parameter->ShortenedName (5).Get(), "Pedal Drive!");
}

//==============================================================================
TEST (Parameter, ASetGoesThroughTheHostsAutomationAsTouchSetRelease)
{
    // The mock records each automation call it receives as slot, identifier and value, and the
    // delegate reaches it through the host's unknown.
    MockController host ({ 1, 2, MockController::automation });
    AAX_VAutomationDelegate automation (host.unknown());
    auto parameter = makeParameter();

    parameter->SetAutomationDelegate (&automation);
    // With a delegate attached, a set goes to the host as four calls around the new value, and the
    // parameter keeps 0.5 until the host answers.
    parameter->SetNormalizedValue (0.75);

    using Call = MockController::AutomationCall;
    EXPECT_EQ (host.automationCalls, (std::vector<Call> { { 3, "Gain", 0 }, { 7, "Gain", 0 }, { 5, "Gain", 0.75 }, { 8, "Gain", 0 } }));
    EXPECT_FLOAT_EQ (realValue (*parameter), 0.5f);

    // The value changes when the host answers, and the answer is reported back once.
    host.automationCalls.clear();
    // The value follows the host's answer, and only the first of two identical updates is reported
    // back.
    parameter->UpdateNormalizedValue (0.75);
    parameter->UpdateNormalizedValue (0.75);
    EXPECT_FLOAT_EQ (realValue (*parameter), 0.75f);
    EXPECT_EQ (host.automationCalls, (std::vector<Call> { { 6, "Gain", 0.75 } }));

    host.automationCalls.clear();
    // Renaming sends a name-change notification instead of an automation call; touch and release
    // give one call each, the NaN set adds none, and destroying the parameter adds the last call.
    parameter->SetName (AAX_CString ("Input Gain"));
    parameter->Touch();
    parameter->Release();
    parameter->SetNormalizedValue (nan);
    parameter.reset();
    EXPECT_EQ (host.automationCalls, (std::vector<Call> { { 7, "Gain", 0 }, { 8, "Gain", 0 }, { 4, "Gain", 0 } }));
    EXPECT_EQ (host.lastNotificationType, AAX_eNotificationEvent_ParameterNameChanged);
}

TEST (Parameter, ANewTaperKeepsTheRealValueOrThePosition)
{
    // Run once keeping the real value and once keeping the normalized position.
    for (const bool keepReal : { true, false })
    {
        auto parameter = makeParameter();
        parameter->SetNormalizedValue (0.25);

        AAX_CLinearTaperDelegate<float> wider (0.0f, 2.0f);
        // Moving from a 0..1 to a 0..2 taper: keeping the real value holds 0.25, whose position
        // becomes 0.125; keeping the position holds 0.25, whose real value becomes 0.5.
        parameter->SetTaperDelegate (wider, keepReal);

        EXPECT_FLOAT_EQ (realValue (*parameter), keepReal ? 0.25f : 0.5f);
        EXPECT_DOUBLE_EQ (parameter->GetNormalizedValue(), keepReal ? 0.125 : 0.25);
    }
}
} // namespace
