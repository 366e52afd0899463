/*
 * Tests AAX_CString's handling of null input, copies through the AAX_IString interface, embedded
 * NULs, bounds-checked indexing, appending numbers, erasing, substrings and parsing a leading
 * number. Each test builds its own strings, so no state is shared between them.
 */
#include <AAX_CString.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
TEST (AAX_CString, NullTextIsEmpty)
{
    const char* none = nullptr;

    // A null char pointer gives an empty string, not a crash. The following steps check the same
    // rule for Set, assignment, Append and comparison.
    AAX_CString text (none);
    EXPECT_EQ (text.Length(), 0u);
    EXPECT_STREQ (text.Get(), "");

    text = "drive";
    text.Set (nullptr);
    EXPECT_STREQ (text.Get(), "");

    text = "drive";
    text = none;
    EXPECT_STREQ (text.Get(), "");

    text.Append (nullptr);
    // A null pointer compares equal to an empty string, so comparing with null and with "" gives
    // the same answer.
    EXPECT_TRUE (text == none);
    EXPECT_FALSE (text != "");
}

TEST (AAX_CString, ConstructionAndAssignmentFromEveryForm)
{
    const AAX_CString original ("Drive");
    const AAX_IString& asInterface = original;

    EXPECT_STREQ (AAX_CString (original).Get(), "Drive");
    EXPECT_STREQ (AAX_CString (asInterface).Get(), "Drive");

    AAX_CString target;
    target = asInterface;
    EXPECT_EQ (target, original);

    // Self-assignment, both direct and through the interface, must leave the text intact rather
    // than clearing it first.
    target = target;
    target = static_cast<const AAX_IString&> (target);
    EXPECT_STREQ (target.CString(), "Drive");

    AAX_IString& host = target;
    // Assigning through the AAX_IString base reference still reaches AAX_CString's own storage.
    host = "Freq";
    EXPECT_STREQ (target.Get(), "Freq");
    EXPECT_EQ (target.MaxLength(), 0xFFFFFFFEu);
}

TEST (AAX_CString, SetStopsAtTheFirstNul)
{
    AAX_CString text;
    // The literal holds five visible characters, but Set reads only up to the first NUL, so just
    // "ab" is stored.
    text.Set ("ab\0cd");
    EXPECT_EQ (text.Length(), 2u);
}

TEST (AAX_CString, ComparisonStopsAtAnEmbeddedNul)
{
    AAX_CString text ("abcd");
    // Writing a NUL through operator[] keeps the stored length at 4. Comparisons, however, stop at
    // that NUL, so the text equals "ab".
    text[2] = '\0';

    EXPECT_EQ (text.Length(), 4u);
    EXPECT_TRUE (text == "ab");
    EXPECT_TRUE (text == AAX_CString ("ab"));
    EXPECT_TRUE (text != "abc");
}

TEST (AAX_CString, IndexingIsBoundsChecked)
{
    AAX_CString text ("ab");
    const auto& constText = text;

    EXPECT_EQ (text[1], 'b');
    EXPECT_EQ (constText[0], 'a');
    // Index 2 equals the length of "ab", so it is already out of range. The terminator cannot be
    // reached through operator[].
    EXPECT_THROW (text[2], std::out_of_range);
    EXPECT_THROW (constText[100], std::out_of_range);
}

TEST (AAX_CString, AppendAndAppendNumber)
{
    AAX_CString text ("Gain ");
    text.AppendNumber (0.5, 3);
    text.Append (" / ");
    text.AppendNumber (-2.0, 3);
    EXPECT_STREQ (text.Get(), "Gain 0.500 / -2.000");

    AAX_CString rounded;
    rounded.AppendNumber (1.23456, 3);
    // Precision is the digit count after the point: 1.23456 with 3 gives "1.235", and 7.0 with 0
    // gives "7". Both append to one buffer, giving "1.2357".
    rounded.AppendNumber (7.0, 0);
    EXPECT_STREQ (rounded.Get(), "1.2357");

    rounded.Clear();
    EXPECT_EQ (rounded.Length(), 0u);
}

TEST (AAX_CString, EraseRemovesWhatIsThere)
{
    AAX_CString text ("abcdef");
    text.Erase (1, 2);
    EXPECT_STREQ (text.Get(), "adef");

    // A count running past the end is clipped, so erasing from position 2 of "adef" leaves "ad".
    text.Erase (2, 1000);
    EXPECT_STREQ (text.Get(), "ad");

    // Erasing at a position equal to the length removes nothing. Only a position beyond the
    // length, as in the next check, throws.
    text.Erase (2, 1);
    EXPECT_STREQ (text.Get(), "ad");

    EXPECT_THROW (text.Erase (3, 1), std::out_of_range);
}

TEST (AAX_CString, SubStringSetsTheTarget)
{
    const AAX_CString text ("Drive");
    AAX_CString target ("old");

    // The argument is a character count from the start, and the target's old contents are
    // replaced, not appended to.
    text.SubString (3, &target);
    EXPECT_STREQ (target.Get(), "Dri");

    text.SubString (0, &target);
    EXPECT_STREQ (target.Get(), "");

    text.SubString (100, &target);
    EXPECT_STREQ (target.Get(), "Drive");

    // A null target must be tolerated without crashing.
    text.SubString (2, nullptr);
}

TEST (AAX_CString, ToDoubleReadsOneLeadingNumber)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
    };

    // Leading spaces are skipped and trailing text after the number is ignored. Text that does not
    // start with a number fails, and the output value is then expected to be 0, not left at 99.
    const Case cases[] = { { "  3.5", true, 3.5 }, { "12dB", true, 12.0 },  { "-0.25 Hz", true, -0.25 }, { "1e3", true, 1000.0 },
                           { "", false, 0.0 },     { "dB 12", false, 0.0 }, { "   ", false, 0.0 } };

    for (const auto& c : cases)
    {
        double value = 99.0;
        EXPECT_EQ (AAX_CString (c.text).ToDouble (&value), c.ok) << c.text;
        EXPECT_EQ (value, c.value) << c.text;
    }

    // A null output pointer makes the call fail even for text that would not parse anyway.
    EXPECT_FALSE (AAX_CString ("x").ToDouble (nullptr));
}
} // namespace
