/*
 * Tests the mapping from AAX result codes to names, the text of the exception types, and
 * AAX_CheckedResult, which traces through the installed host services and then throws on any
 * non-zero code. The CheckedResult fixture installs a mock host before each test and removes it
 * afterwards, so traces can be inspected per test.
 */
#include "MockHost.h"

#include <AAX_CHostServices.h>
#include <AAX_Exception.h>

#include <gtest/gtest.h>

using namespace aaxmock;

namespace
{
struct NamedCode
{
    AAX_Result code;
    const char* name;
};

// Codes -20001 to -20046 each have a name, except -20029, which has a gap. Codes between -20600
// and -21000 inclusive read as plug-in defined. Anything else, including -20599, -21001, positive
// values and the int32 limits, reads as unknown.
const NamedCode namedCodes[] = {
    { AAX_SUCCESS, "AAX_SUCCESS" },
    { -20001, "AAX_ERROR_INVALID_PARAMETER_ID" },
    { -20002, "AAX_ERROR_INVALID_STRING_CONVERSION" },
    { -20003, "AAX_ERROR_INVALID_METER_INDEX" },
    { -20004, "AAX_ERROR_NULL_OBJECT" },
    { -20005, "AAX_ERROR_OLDER_VERSION" },
    { -20006, "AAX_ERROR_INVALID_CHUNK_INDEX" },
    { -20007, "AAX_ERROR_INVALID_CHUNK_ID" },
    { -20008, "AAX_ERROR_INCORRECT_CHUNK_SIZE" },
    { -20009, "AAX_ERROR_UNIMPLEMENTED" },
    { -20010, "AAX_ERROR_INVALID_PARAMETER_INDEX" },
    { -20011, "AAX_ERROR_NOT_INITIALIZED" },
    { -20012, "AAX_ERROR_ACF_ERROR" },
    { -20013, "AAX_ERROR_INVALID_METER_TYPE" },
    { -20014, "AAX_ERROR_CONTEXT_ALREADY_HAS_METERS" },
    { -20015, "AAX_ERROR_NULL_COMPONENT" },
    { -20016, "AAX_ERROR_PORT_ID_OUT_OF_RANGE" },
    { -20017, "AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS" },
    { -20018, "AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS" },
    { -20019, "AAX_ERROR_FIFO_FULL" },
    { -20020, "AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD" },
    { -20021, "AAX_ERROR_POST_PACKET_FAILED" },
    { -20022, "AAX_RESULT_PACKET_STREAM_NOT_EMPTY" },
    { -20023, "AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE" },
    { -20024, "AAX_ERROR_MIXER_THREAD_FALLING_BEHIND" },
    { -20025, "AAX_ERROR_INVALID_FIELD_INDEX" },
    { -20026, "AAX_ERROR_MALFORMED_CHUNK" },
    { -20027, "AAX_ERROR_TOD_BEHIND" },
    { -20028, "AAX_RESULT_NEW_PACKET_POSTED" },
    { -20029, "<unknown error code>" },
    { -20030, "AAX_ERROR_PLUGIN_NULL_PARAMETER" },
    { -20031, "AAX_ERROR_NOTIFICATION_FAILED" },
    { -20032, "AAX_ERROR_INVALID_VIEW_SIZE" },
    { -20033, "AAX_ERROR_SIGNED_INT_OVERFLOW" },
    { -20034, "AAX_ERROR_NO_COMPONENTS" },
    { -20035, "AAX_ERROR_DUPLICATE_EFFECT_ID" },
    { -20036, "AAX_ERROR_DUPLICATE_TYPE_ID" },
    { -20037, "AAX_ERROR_EMPTY_EFFECT_NAME" },
    { -20038, "AAX_ERROR_UNKNOWN_PLUGIN" },
    { -20039, "AAX_ERROR_PROPERTY_UNDEFINED" },
    { -20040, "AAX_ERROR_INVALID_PATH" },
    { -20041, "AAX_ERROR_UNKNOWN_ID" },
    { -20042, "AAX_ERROR_UNKNOWN_EXCEPTION" },
    { -20043, "AAX_ERROR_INVALID_ARGUMENT" },
    { -20044, "AAX_ERROR_NULL_ARGUMENT" },
    { -20045, "AAX_ERROR_INVALID_INTERNAL_DATA" },
    { -20046, "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW" },

    // Around the named list, the binding's own unnamed codes and the plug-in range.
    { -20000, "<unknown error code>" },
    { -20047, "<unknown error code>" },
    { -20051, "<unknown error code>" },
    { -333, "<unknown error code>" },
    { 1, "<unknown error code>" },
    { -20599, "<unknown error code>" },
    { -20600, "plug-in defined error" },
    { -20800, "plug-in defined error" },
    { -21000, "plug-in defined error" },
    { -21001, "<unknown error code>" },
    { INT32_MIN, "<unknown error code>" },
    { INT32_MAX, "<unknown error code>" },
};

// The code is streamed with each failure so that a mismatch in the table is easy to locate.
TEST (AsStringResult, NamesEveryCode)
{
    for (const auto& c : namedCodes)
        EXPECT_EQ (AAX::AsStringResult (c.code), c.name) << c.code;
}

TEST (AsStringResult, EnumeratorsCarryTheirOwnNames)
{
    EXPECT_EQ (AAX::AsStringResult (AAX_ERROR_NULL_OBJECT), "AAX_ERROR_NULL_OBJECT");
    EXPECT_EQ (AAX::AsStringResult (AAX_ERROR_UNIMPLEMENTED), "AAX_ERROR_UNIMPLEMENTED");
    EXPECT_EQ (AAX::AsStringResult (AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW), "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW");
    // An enumerator that has no entry in the name mapping falls through to the unknown text like
    // any other number.
    EXPECT_EQ (AAX::AsStringResult (AAX_ERROR_TRACE_FORMAT_FAILED), "<unknown error code>");
}

TEST (FormatResult, NameThenTheCodeInParentheses)
{
    using AAX::Exception::ResultError;

    // FormatResult appends the numeric code in parentheses after whatever AsStringResult gives,
    // including the unknown and plug-in texts.
    EXPECT_EQ (ResultError::FormatResult (-20004), "AAX_ERROR_NULL_OBJECT (-20004)");
    EXPECT_EQ (ResultError::FormatResult (0), "AAX_SUCCESS (0)");
    EXPECT_EQ (ResultError::FormatResult (-20700), "plug-in defined error (-20700)");
    EXPECT_EQ (ResultError::FormatResult (42), "<unknown error code> (42)");
}

TEST (Exceptions, WhatTextAddsOnlyTheNonEmptyParts)
{
    EXPECT_EQ (AAX::Exception::Any ("failed").What(), "failed");
    // The function and line parts are appended with " func:" and " line:" prefixes, in that order.
    EXPECT_EQ (AAX::Exception::Any ("failed", "Describe", "12").What(), "failed func:Describe line:12");
    // An empty function name is dropped entirely, so only the line part follows the message.
    EXPECT_EQ (AAX::Exception::Any ("failed", "", "12").What(), "failed line:12");

    const AAX::Exception::ResultError error (-20009);
    // A copied ResultError keeps both the formatted text and the numeric result.
    const auto copy = error;
    EXPECT_EQ (copy.What(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
    EXPECT_EQ (copy.Result(), -20009);
}

//==============================================================================
class CheckedResult : public testing::Test
{
protected:
    // AAX_CheckedResult reports failures through the globally installed host services, so the mock
    // must be installed before each test.
    void SetUp() override { AAX_CHostServices::Set (host.unknown()); }
    // Clearing the global afterwards means no later test reaches this fixture's host after it has
    // been destroyed.
    void TearDown() override { AAX_CHostServices::Set (nullptr); }

    MockHostServices host { { 1, 2, 3 } };
};

TEST_F (CheckedResult, AcceptsSuccessSilently)
{
    AAX_CheckedResult result (AAX_SUCCESS);
    EXPECT_NO_THROW (result = AAX_SUCCESS);
    // Converting back to AAX_Result gives the stored value. LastError stays at success because
    // nothing failed.
    EXPECT_EQ (AAX_Result (result), AAX_SUCCESS);
    EXPECT_EQ (result.LastError(), AAX_SUCCESS);
    EXPECT_TRUE (host.traces.empty());
}

TEST_F (CheckedResult, FailureTracesThenThrows)
{
    try
    {
        // The constructor itself checks the code, so a failing value throws before the object
        // exists and FAIL is never reached.
        AAX_CheckedResult result (AAX_ERROR_NULL_OBJECT);
        FAIL() << "no exception";
    }
    catch (const AAX::Exception::ResultError& error)
    {
        EXPECT_EQ (error.Result(), AAX_ERROR_NULL_OBJECT);
        EXPECT_EQ (error.What(), "AAX_ERROR_NULL_OBJECT (-20004)");
    }

    // Exactly one trace is written per failure, and its message is the formatted result prefixed
    // with the class name.
    ASSERT_EQ (host.traces.size(), 1u);
    EXPECT_EQ (host.traces[0].priority, 0x04000000);
    EXPECT_EQ (host.traces[0].message, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)");
}

TEST_F (CheckedResult, EveryNonZeroCodeFailsAndIsRemembered)
{
    AAX_CheckedResult result;

    // A positive code fails just as a negative one does, because only zero counts as success.
    for (const AAX_Result code : { -1, 1, -20009, -20600, 0x7FFFFFFF })
    {
        EXPECT_THROW (result = code, AAX::Exception::ResultError) << code;
        // A failed assignment leaves the held value at success, while LastError records the
        // rejected code.
        EXPECT_EQ (AAX_Result (result), AAX_SUCCESS);
        EXPECT_EQ (result.LastError(), code);
    }

    // Each of the five failing assignments adds one trace.
    EXPECT_EQ (host.traces.size(), 5u);
}
} // namespace
