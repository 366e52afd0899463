/*
 * Tests the controls chunk, which an initialised test effect saves and restores through its host,
 * and the AAX_CChunkDataParser that reads and writes the chunk's entries. The helpers build chunks
 * by hand: a marker, then entries made of a type-prefixed name padded to four bytes and a
 * big-endian value. ChunkRecord wraps those bytes for the host calls. The tests cover size
 * queries, round trips, comparisons, cut and damaged input and concurrent reads.
 */
#include "TestEffect.h"

#include <AAX_CChunkDataParser.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <thread>

using namespace aaxmock;
using namespace aaxtest;

namespace
{
using Bytes = std::vector<uint8_t>;

// Appends raw value bytes directly after an entry's name part.
void append (Bytes& bytes, std::initializer_list<uint8_t> more) { bytes.insert (bytes.end(), more); }

/** A name part: prefix, name and NUL, padded to a multiple of 4. */
void appendName (Bytes& bytes, const std::string& prefixedName)
{
    // For example, "d_Gain" is 6 characters; with the NUL it is 7, so one padding byte brings the
    // name part to 8.
    bytes.insert (bytes.end(), prefixedName.begin(), prefixedName.end());
    bytes.push_back (0);

    while (bytes.size() % 4 != 0)
        bytes.push_back (0);
}

void appendDouble (Bytes& bytes, const std::string& name, double value)
{
    appendName (bytes, "d_" + name);
    // The double's bit pattern is copied out so that it can be written most significant byte
    // first, regardless of host byte order.
    uint64_t bits = 0;
    std::memcpy (&bits, &value, sizeof (bits));

    for (int shift = 56; shift >= 0; shift -= 8)
        bytes.push_back (static_cast<uint8_t> (bits >> shift));
}

// Every hand-built chunk starts with these four bytes before its first entry.
Bytes marker() { return { 1, 1, 1, 1 }; }

// One continuous parameter plus the discrete master bypass, which the controls chunk leaves out.
const std::vector<ParameterDefinition> gainAndBypass { { "Gain", "Gain", 0.5f },
                                                       { cDefaultMasterBypassID, "Master Bypass", 0.0f, 2, AAX_eParameterType_Discrete } };

//==============================================================================
TEST (ControlsChunk, HoldsEveryParameterButTheBypassInTheChunkFormat)
{
    InitialisedEffect instance (gainAndBypass);
    auto& host = *instance.host;
    uint32_t size = 0;

    ASSERT_EQ (host.GetChunkSize (cControlsChunkID, &size), AAX_SUCCESS);
    // Only Gain is stored. That takes 4 marker bytes, an 8-byte padded name part and an 8-byte
    // double, 20 bytes in all.
    EXPECT_EQ (size, 20u);

    auto record = ChunkRecord::withRoomFor (size);
    // The version is preset to 7 so the test can see that GetChunk overwrites it rather than
    // leaving it.
    record.get()->fVersion = 7;
    ASSERT_EQ (host.GetChunk (cControlsChunkID, record.get()), AAX_SUCCESS);

    EXPECT_EQ (record.data(), (Bytes { 0x01, 0x01, 0x01, 0x01, 0x64, 0x5F, 0x47, 0x61, 0x69, 0x6E,
                                       0x00, 0x00, 0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }));
    EXPECT_EQ (record.get()->fVersion, -1);

    // The comparison spans all 32 bytes, so every byte after the name's NUL must be zero as well.
    char expectedName[32] = "Complete Controls State";
    EXPECT_EQ (std::memcmp (record.get()->fName, expectedName, sizeof (expectedName)), 0);
}

TEST (ControlsChunk, OnlyTheControlsChunkAndOnlyAfterItsSize)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    auto record = ChunkRecord::withRoomFor (64);
    AAX_CTypeID id = 1;
    int32_t count = 0;
    uint32_t size = 1;

    // GetChunk is refused before any GetChunkSize call, and each of the record's 64 bytes is
    // expected to still read 0xEE afterwards, meaning nothing was written.
    EXPECT_EQ (host.GetChunk (cControlsChunkID, record.get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    EXPECT_EQ (record.data(), Bytes (64, 0xEE));

    EXPECT_EQ (host.GetNumberOfChunks (&count), AAX_SUCCESS);
    EXPECT_EQ (count, 1);
    EXPECT_EQ (host.GetChunkIDFromIndex (0, &id), AAX_SUCCESS);
    EXPECT_EQ (id, cControlsChunkID);
    EXPECT_EQ (host.GetChunkIDFromIndex (1, &id), AAX_ERROR_INVALID_CHUNK_INDEX);
    // A failed index lookup resets the output ID to 0 instead of leaving the caller's value in
    // place.
    EXPECT_EQ (id, 0u);

    const auto other = AAX_MakeTypeID ('j', 'u', 'c', 'e');
    EXPECT_EQ (host.GetChunkSize (other, &size), AAX_ERROR_INVALID_CHUNK_ID);
    // An unknown chunk ID also resets the size output to 0.
    EXPECT_EQ (size, 0u);
    EXPECT_EQ (host.GetChunk (other, record.get()), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (host.SetChunk (other, record.get()), AAX_ERROR_INVALID_CHUNK_ID);

    // A parameter added between the size and the chunk changes the size.
    ASSERT_EQ (host.GetChunkSize (cControlsChunkID, &size), AAX_SUCCESS);
    instance.effect().mParameterManager.AddParameter (new AAX_CParameter<float> ("Tone",
                                                                                 AAX_CString ("Tone"),
                                                                                 0.0f,
                                                                                 AAX_CLinearTaperDelegate<float>(),
                                                                                 AAX_CNumberDisplayDelegate<float, 3>()));
    // The earlier size no longer covers the added Tone parameter, so GetChunk rejects a record of
    // that size.
    EXPECT_EQ (host.GetChunk (cControlsChunkID, ChunkRecord::withRoomFor (size).get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
}

TEST (ControlsChunk, RoundTripRestoresTheValuesAndComparesEqual)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    host.UpdateParameterNormalizedValue ("Gain", 0.125, AAX_eUpdateSource_Unknown);
    host.UpdateParameterNormalizedValue ("Drive", 0.875, AAX_eUpdateSource_Unknown);
    host.UpdateParameterNormalizedValue (cDefaultMasterBypassID, 1.0, AAX_eUpdateSource_Unknown);

    // The chunk is taken after all three updates, so it holds Gain 0.125 and Drive 0.875.
    ChunkRecord saved (controlsChunkOf (host));
    AAX_CBoolean equal = false;
    EXPECT_EQ (host.CompareActiveChunk (saved.get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);

    host.UpdateParameterNormalizedValue ("Drive", 0.5, AAX_eUpdateSource_Unknown);
    EXPECT_EQ (host.CompareActiveChunk (saved.get(), &equal), AAX_SUCCESS);
    EXPECT_FALSE (equal);

    // Restoring goes through the host's automation, which answers with updates.
    instance.controller.onSetValueRequest = [&host] (AAX_CParamID id, double value)
    { host.UpdateParameterNormalizedValue (id, value, AAX_eUpdateSource_Chunk); };
    // Bypass is set to 0 before the restore. It is expected to stay at 0 afterwards, because the
    // bypass is not stored in the chunk.
    host.UpdateParameterNormalizedValue (cDefaultMasterBypassID, 0.0, AAX_eUpdateSource_Unknown);
    EXPECT_EQ (host.SetChunk (cControlsChunkID, saved.get()), AAX_SUCCESS);

    EXPECT_FLOAT_EQ (instance.value ("Gain"), 0.125f);
    EXPECT_FLOAT_EQ (instance.value ("Drive"), 0.875f);
    EXPECT_FLOAT_EQ (instance.value (cDefaultMasterBypassID), 0.0f);
    EXPECT_EQ (host.CompareActiveChunk (saved.get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);

    // A chunk with another type ID compares as equal, because only the controls chunk is checked.
    ChunkRecord otherChunk (Bytes {}, AAX_MakeTypeID ('j', 'u', 'c', 'e'));
    equal = false;
    EXPECT_EQ (host.CompareActiveChunk (otherChunk.get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);
}

TEST (ControlsChunk, EntriesOfOtherTypesAreReadButNotApplied)
{
    InitialisedEffect instance (gainAndBypass);
    auto& host = *instance.host;

    // "f_Gain" holds a float, which a float parameter does not take from a chunk.
    auto data = marker();
    // Gain is a float parameter but is only taken from a double entry, so this float entry is
    // parsed and then ignored.
    appendName (data, "f_Gain");
    append (data, { 0x3F, 0x80, 0x00, 0x00 });
    ChunkRecord record (data);

    EXPECT_EQ (host.SetChunk (cControlsChunkID, record.get()), AAX_SUCCESS);
    EXPECT_FLOAT_EQ (instance.value ("Gain"), 0.5f);

    AAX_CBoolean equal = true;
    EXPECT_EQ (host.CompareActiveChunk (record.get(), &equal), AAX_SUCCESS);
    // The active state stores Gain as a double, so a chunk holding only a float entry does not
    // compare equal.
    EXPECT_FALSE (equal);
}

TEST (ChunkParser, ATextEntryLeavesAnEmptyEntryInItsPadding)
{
    auto data = marker();
    appendName (data, "r_Name");
    const std::string text = "abcde";
    data.insert (data.end(), text.begin(), text.end());
    // Five text bytes plus these three zeros fill an 8-byte value area. The parser ends the text
    // at the first NUL and reads the remaining padding as a separate empty entry.
    append (data, { 0, 0, 0 });
    appendDouble (data, "Gain", 0.5);
    ChunkRecord record (data);

    AAX_CChunkDataParser parser;
    parser.LoadChunk (record.get());

    // The entries are Name, the empty padding entry with type 0, and Gain.
    ASSERT_EQ (parser.GetEntries().size(), 3u);
    EXPECT_EQ (parser.GetEntries()[1].type, 0);
    EXPECT_STREQ (parser.GetEntries()[1].name.Get(), "");

    AAX_CString name;
    double gain = 0;
    EXPECT_TRUE (parser.FindString ("Name", &name));
    EXPECT_STREQ (name.Get(), "abcde");
    EXPECT_TRUE (parser.FindDouble ("Gain", &gain));
    EXPECT_EQ (gain, 0.5);
    // A double entry does not satisfy an int32 lookup, and a null output pointer is passed since
    // nothing should be written.
    EXPECT_FALSE (parser.FindInt32 ("Gain", nullptr));

    // Written again, the entries give the same bytes.
    AAX_CChunkDataParser writer;
    writer.AddString ("Name", AAX_CString ("abcde"));
    writer.AddDouble ("Gain", 0.5);
    writer.AddInt32 ("Mode", -2);
    // The writer produces the same 8-byte text area, so the only addition is Mode's 8-byte name
    // part plus 4 value bytes, 12 bytes in all.
    EXPECT_EQ (writer.GetChunkDataSize(), int32_t (data.size() + 12));

    auto written = ChunkRecord::withRoomFor (static_cast<uint32_t> (writer.GetChunkDataSize()));
    ASSERT_EQ (writer.GetChunkData (written.get()), AAX_SUCCESS);
    auto expected = data;
    appendName (expected, "l_Mode");
    // -2 as a 32-bit two's-complement value, written most significant byte first.
    append (expected, { 0xFF, 0xFF, 0xFF, 0xFE });
    EXPECT_EQ (written.data(), expected);
}

TEST (ChunkParser, FindNameSearchesOnFromTheLastHitAndWrapsAround)
{
    AAX_CChunkDataParser parser;

    for (const char* name : { "A", "B", "C" })
        parser.AddInt32 (name, 1);

    struct Case
    {
        const char* name;
        int32_t index;
    };

    // The search resumes after the previous hit and wraps around. After "C" at 2, "A" is found at
    // 0 by wrapping; a repeated "B" is found at 1 again. A missing name gives -1.
    const Case cases[] = { { "C", 2 }, { "A", 0 }, { "B", 1 }, { "B", 1 }, { "D", -1 }, { "C", 2 }, { nullptr, -1 } };

    for (const auto& c : cases)
        EXPECT_EQ (parser.FindName (c.name), c.index) << (c.name != nullptr ? c.name : "null");

    parser.AddInt32 ("", 3);
    // Once an entry with an empty name exists, a null name matches it.
    EXPECT_EQ (parser.FindName (nullptr), 3);
}

/** A chunk with one entry of each kind the reader knows, then a final double. */
Bytes everyKindOfEntry()
{
    auto data = marker();
    appendDouble (data, "Gain", 0.25);
    appendName (data, "l_Mode");
    append (data, { 0, 0, 0, 2 });
    appendName (data, "s_Short");
    append (data, { 0, 7, 0, 0 });
    appendName (data, "r_Text");
    append (data, { 'h', 'i', 0, 0 });
    appendDouble (data, "Drive", 0.75);
    return data;
}

TEST (ChunkParser, ACutChunkKeepsTheEntriesItHoldsWhole)
{
    const auto whole = everyKindOfEntry();
    AAX_CChunkDataParser full;
    full.LoadChunk (ChunkRecord (whole).get());
    // Six entries: the five values plus the empty entry that the text's padding produces.
    ASSERT_EQ (full.GetEntries().size(), 6u);

    // Every prefix of the chunk is tried, from empty up to whole, so each possible cut point is
    // covered.
    for (size_t length = 0; length <= whole.size(); ++length)
    {
        AAX_CChunkDataParser parser;
        parser.LoadChunk (ChunkRecord (Bytes (whole.begin(), whole.begin() + long (length))).get());

        // Every entry read equals the entry at its place in the whole chunk.
        ASSERT_LE (parser.GetEntries().size(), full.GetEntries().size()) << length;

        for (size_t i = 0; i < parser.GetEntries().size(); ++i)
        {
            // Each entry is compared by its type and integer field, so a partly read entry that
            // differs from the whole chunk's entry would fail here.
            EXPECT_EQ (parser.GetEntries()[i].type, full.GetEntries()[i].type) << length;
            EXPECT_EQ (parser.GetEntries()[i].intValue, full.GetEntries()[i].intValue) << length;
        }

        double drive = 0;
        // Drive is the final entry, so it is found only when no byte has been cut.
        EXPECT_EQ (parser.FindDouble ("Drive", &drive), length == whole.size()) << length;
    }
}

TEST (ChunkParser, ShortDamagedAndRandomChunksChangeOnlyWhatTheyHoldWhole)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    auto& effect = instance.effect();
    instance.controller.onSetValueRequest = [&host] (AAX_CParamID id, double value)
    { host.UpdateParameterNormalizedValue (id, value, AAX_eUpdateSource_Chunk); };

    const Bytes crafted[] = {
        {},
        { 1, 1, 1 },
        { 1, 1, 1, 1 },
        { 2, 1, 1, 1, 'd', '_', 'G', 'a', 'i', 'n', 0, 0, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0 },
        { 1, 1, 1, 1, 'd', '_', 'G', 'a', 'i', 'n' },
        { 1, 1, 1, 1, 'd', '_', 'G', 'a', 'i', 'n', 0, 0, 0x3F, 0xE0, 0, 0 },
        { 1, 1, 1, 1, 'r', '_', 'G', 'a', 'i', 'n', 0, 0, 'x', 'y', 'z' },
        { 1, 1, 1, 1, 'd', '_', 'G', 'a', 'i', 'n', 0, 0, 0x7F, 0xF0, 0, 0, 0, 0, 0, 0 },
        { 1, 1, 1, 1, 'd', '_', 'G', 'a', 'i', 'n', 0, 0, 0x7F, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF },
        { 1, 1, 1, 1, 'd', '_', 'G', 'a', 'i', 'n', 0, 0, 0xC0, 0x00, 0, 0, 0, 0, 0, 0 },
    };
    // Entries pair with crafted by index. Every case except the last is expected to leave Gain at
    // 0.5.
    const float gainAfter[] = { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f };

    for (size_t i = 0; i < std::size (crafted); ++i)
    {
        // Every crafted chunk is accepted with success even when it carries nothing usable.
        EXPECT_EQ (host.SetChunk (cControlsChunkID, ChunkRecord (crafted[i]).get()), AAX_SUCCESS) << i;
        EXPECT_FLOAT_EQ (instance.value ("Gain"), gainAfter[i]) << i;
        // Gain is reset after each case, so one case's effect cannot hide the next case's result.
        host.UpdateParameterNormalizedValue ("Gain", 0.5, AAX_eUpdateSource_Unknown);
    }

    // A record whose size field claims less than nothing.
    ChunkRecord negative (marker());
    // The size field is overwritten with a negative value after construction, so it no longer
    // matches the data.
    negative.get()->fSize = -8;
    EXPECT_EQ (host.SetChunk (cControlsChunkID, negative.get()), AAX_SUCCESS);

    std::mt19937 random (20240611);
    const auto valid = everyKindOfEntry();

    for (int run = 0; run < 2000; ++run)
    {
        auto data = valid;

        // Half of the runs also cut the chunk to a random length under 200 bytes.
        if (run % 2 == 0)
            data.resize (random() % 200);

        // Each byte is replaced with a random value with a chance of one in eight.
        for (auto& byte : data)
            if (random() % 8 == 0)
                byte = static_cast<uint8_t> (random());

        host.SetChunk (cControlsChunkID, ChunkRecord (data).get());

        for (int32_t p = 0; p < effect.mParameterManager.NumParameters(); ++p)
        {
            float value = -1;
            effect.mParameterManager.GetParameter (p)->GetValueAsFloat (&value);
            // Whatever the damaged chunk held, every parameter must stay a normalised value within
            // 0 to 1.
            ASSERT_TRUE (value >= 0.0f && value <= 1.0f) << run;
        }
    }
}

TEST (ControlsChunk, TwoThreadsAskingForChunksEachGetAWholeOne)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    const auto expected = controlsChunkOf (host);
    ASSERT_FALSE (expected.empty());

    // Each thread reads the chunk 300 times and counts how many reads match the chunk taken before
    // the threads start. It also compares in between, so reads and compares overlap.
    const auto ask = [&host, &expected]
    {
        int whole = 0;

        for (int i = 0; i < 300; ++i)
        {
            AAX_CBoolean equal = false;
            const auto chunk = controlsChunkOf (host);
            whole += chunk == expected ? 1 : 0;
            host.CompareActiveChunk (ChunkRecord (chunk).get(), &equal);
        }

        return whole;
    };

    int wholeA = 0, wholeB = 0;
    std::thread a ([&] { wholeA = ask(); }), b ([&] { wholeB = ask(); });
    a.join();
    b.join();

    // Every read in both threads must have come out whole and identical.
    EXPECT_EQ (wholeA, 300);
    EXPECT_EQ (wholeB, 300);
}
} // namespace
