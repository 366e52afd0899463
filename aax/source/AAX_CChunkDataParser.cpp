/*
 * Serializes named values into a chunk: a four-byte marker, then for each entry a
 * letter-and-underscore type prefix, the NUL-terminated name, zero padding to a four-byte
 * boundary, and the value big-endian, padded to four bytes. Add* appends entries in order.
 * GetChunkDataSize measures the list and GetChunkData writes it into a caller's buffer of that
 * size. LoadChunk replaces the list by parsing a chunk, and it also reads back float and short
 * entries. The Find* calls look entries up by name through FindName, whose cursor lastFoundIndex
 * resumes each search after the previous hit.
 */
#include "AAX_CChunkDataParser.h"

#include "AAX_CHostServices.h"
#include "AAX_Enums.h"
#include "AAX_Errors.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
constexpr unsigned char marker[4] = { 1, 1, 1, 1 };
// Returned both for a null chunk and for data that would run past the computed size.
constexpr AAX_Result overflowResult = -333;
// Longest name, prefix included, within which LoadChunk looks for a terminator.
constexpr size_t maxNameLength = 255;

// Rounds up to a multiple of four: 5 gives 8 and 8 stays 8. Every name and value is padded to this
// boundary.
constexpr int64_t roundUp4 (int64_t n) { return (n + 3) & ~int64_t (3); }

// Two-byte type prefix written before each name; LoadChunk reads back only its first letter. Any
// other type gets two zero bytes.
const char* prefixOf (int32_t type)
{
    switch (type)
    {
        case AAX_CChunkDataParser::kFloatType:
            return "f_";
        case AAX_CChunkDataParser::kLongType:
            return "l_";
        case AAX_CChunkDataParser::kDoubleType:
            return "d_";
        case AAX_CChunkDataParser::kShortType:
            return "s_";
        case AAX_CChunkDataParser::kStringType:
            return "r_";
        default:
            return "\0\0";
    }
}

/** The bytes a value takes in the data, padding included. */
int64_t valuePartSize (const AAX_CChunkDataParser::DataValue& entry)
{
    // A short takes 4 bytes although only 2 are written. A string takes its text plus NUL rounded
    // up, so "ab" gives 4.
    switch (entry.type)
    {
        case AAX_CChunkDataParser::kDoubleType:
            return 8;
        case AAX_CChunkDataParser::kStringType:
            return roundUp4 (int64_t (entry.stringValue.Length()) + 1);
        default:
            return 4;
    }
}

// Most significant byte first: 0x0102 in 2 bytes gives {0x01, 0x02}. Bits above numBytes are
// dropped.
void writeBigEndian (unsigned char* destination, uint64_t value, int numBytes)
{
    for (int i = numBytes - 1; i >= 0; --i)
    {
        destination[i] = static_cast<unsigned char> (value & 0xFF);
        value >>= 8;
    }
}

// Inverse of writeBigEndian; the caller must already have checked that numBytes lie inside the
// data.
uint64_t readBigEndian (const unsigned char* source, int numBytes)
{
    uint64_t value = 0;

    for (int i = 0; i < numBytes; ++i)
        value = (value << 8) | source[i];

    return value;
}

/** The length of the NUL-terminated text at position, at most limit bytes; -1 when no NUL lies
    within them.
*/
int64_t textLength (const unsigned char* data, int64_t position, int64_t limit)
{
    const auto* start = data + position;
    // memchr scans only limit bytes, so the search stays within the bounds the caller passes.
    const auto* end = static_cast<const unsigned char*> (std::memchr (start, 0, static_cast<size_t> (limit)));
    return end != nullptr ? end - start : -1;
}
} // namespace

AAX_CChunkDataParser::AAX_CChunkDataParser() = default;

AAX_CChunkDataParser::~AAX_CChunkDataParser() = default;

void AAX_CChunkDataParser::Clear()
{
    // -1 makes the next FindName start at the first entry; LoadChunk overwrites chunkVersion with
    // the chunk's own.
    lastFoundIndex = -1;
    chunkVersion = -1;
    entries.clear();
}

void AAX_CChunkDataParser::AddInt32 (const char* name, int32_t value)
{
    DataValue entry;
    entry.type = kLongType;
    entry.name = name;
    // Stored as its 32-bit pattern, so -1 becomes 0xFFFFFFFF; FindInt32 casts back through
    // uint32_t and gets -1 again.
    entry.intValue = static_cast<uint32_t> (value);
    entries.push_back (std::move (entry));
}

void AAX_CChunkDataParser::AddDouble (const char* name, double value)
{
    DataValue entry;
    entry.type = kDoubleType;
    entry.name = name;
    // The double's bit pattern goes into intValue unchanged, and GetChunkData writes it as 8
    // big-endian bytes.
    std::memcpy (&entry.intValue, &value, sizeof (value));
    entries.push_back (std::move (entry));
}

void AAX_CChunkDataParser::AddString (const char* name, const AAX_CString& value)
{
    DataValue entry;
    entry.type = kStringType;
    entry.name = name;
    entry.stringValue = value;
    entries.push_back (std::move (entry));
}

//==============================================================================
int32_t AAX_CChunkDataParser::FindName (const char* name)
{
    // A null name is looked up as the empty string.
    const std::string_view wanted (name != nullptr ? name : "");
    const auto count = static_cast<int32_t> (entries.size());

    // A cursor on the last entry restarts from the start, so the search runs over all entries
    // once. With no entries, count - 1 is -1, the cursor resets and nothing is found.
    if (lastFoundIndex >= count - 1)
        lastFoundIndex = -1;
    else if (lastFoundIndex < -1)
        return -1;

    // Inclusive range. A hit moves the cursor there, even when the caller then rejects the entry's
    // type.
    const auto search = [&] (int32_t from, int32_t to)
    {
        for (auto i = from; i <= to; ++i)
        {
            if (wanted == entries[static_cast<size_t> (i)].name.Get())
            {
                lastFoundIndex = i;
                return true;
            }
        }

        return false;
    };

    // Searches after the last hit first, then wraps to the entries up to it. With three entries
    // and a cursor of 1 it tries 2, then 0 and 1, so repeated names are found in turn.
    if (search (lastFoundIndex + 1, count - 1))
        return lastFoundIndex;

    if (lastFoundIndex >= 0 && search (0, lastFoundIndex))
        return lastFoundIndex;

    return -1;
}

bool AAX_CChunkDataParser::FindInt32 (const char* name, int32_t* value)
{
    const auto index = FindName (name);

    // Fails on a missing name, a null out pointer or a different stored type; a float entry does
    // not match kLongType.
    if (index < 0 || value == nullptr || entries[static_cast<size_t> (index)].type != kLongType)
        return false;

    *value = static_cast<int32_t> (static_cast<uint32_t> (entries[static_cast<size_t> (index)].intValue));
    return true;
}

bool AAX_CChunkDataParser::FindDouble (const char* name, double* value)
{
    const auto index = FindName (name);

    if (index < 0 || value == nullptr || entries[static_cast<size_t> (index)].type != kDoubleType)
        return false;

    std::memcpy (value, &entries[static_cast<size_t> (index)].intValue, sizeof (double));
    return true;
}

bool AAX_CChunkDataParser::FindString (const char* name, AAX_CString* value)
{
    const auto index = FindName (name);

    if (index < 0 || value == nullptr || entries[static_cast<size_t> (index)].type != kStringType)
        return false;

    *value = entries[static_cast<size_t> (index)].stringValue;
    return true;
}

//==============================================================================
int32_t AAX_CChunkDataParser::GetChunkDataSize() const
{
    // Each entry adds its prefix, name and NUL rounded to four, plus its value part. One long
    // entry named "gain" gives 4 + roundUp4(7) + 4 = 16.
    int64_t size = sizeof (marker);

    for (const auto& entry : entries)
        size += roundUp4 (int64_t (entry.name.Length()) + 3) + valuePartSize (entry);

    // Clamped so the int32_t result cannot wrap negative.
    return static_cast<int32_t> (std::min<int64_t> (size, INT32_MAX));
}

AAX_Result AAX_CChunkDataParser::GetChunkData (AAX_SPlugInChunk* chunk) const
{
    const int64_t size = GetChunkDataSize();

    if (chunk == nullptr || size < int64_t (sizeof (marker)))
        return overflowResult;

    // fData must hold at least GetChunkDataSize() bytes. All of them are zeroed first, so the
    // padding is written as zeros.
    auto* data = reinterpret_cast<unsigned char*> (chunk->fData);
    std::memset (data, 0, static_cast<size_t> (size));
    std::memcpy (data, marker, sizeof (marker));
    int64_t position = sizeof (marker);

    for (const auto& entry : entries)
    {
        const int64_t nameBytes = int64_t (entry.name.Length()) + 1;
        const int64_t valueBytes = entry.type == kDoubleType   ? 8
                                   : entry.type == kShortType  ? 2
                                   : entry.type == kStringType ? int64_t (entry.stringValue.Length()) + 1
                                                               : 4;

        // The entry's unpadded bytes must fit in what remains. If not, the parts already written
        // stay and fSize is not set.
        if (valueBytes + 2 + nameBytes + position > size)
        {
            AAX_CHostServices::Trace (AAX_eTracePriorityHost_High,
                                      "AAX_CChunkDataParser::GetChunkData ERROR: %s",
                                      "aborting: chunk data will overflow buffer");
            return overflowResult;
        }

        // Only the two prefix letters are copied, not a terminator.
        std::memcpy (data + position, prefixOf (entry.type), 2);
        position += 2;
        std::memcpy (data + position, entry.name.Get(), static_cast<size_t> (nameBytes));
        // For "gain" at position 4, the prefix brings it to 6 and the name with its NUL to 11,
        // which rounds to 12, where the value starts.
        position = roundUp4 (position + nameBytes);

        switch (entry.type)
        {
            case kDoubleType:
                writeBigEndian (data + position, static_cast<uint64_t> (entry.intValue), 8);
                position += 8;
                break;
            // Writes 2 bytes of value but skips 4, matching valuePartSize.
            case kShortType:
                writeBigEndian (data + position, static_cast<uint64_t> (entry.intValue), 2);
                position += 4;
                break;
            case kStringType:
                std::memcpy (data + position, entry.stringValue.Get(), static_cast<size_t> (valueBytes));
                position = roundUp4 (position + valueBytes);
                break;
            default:
                writeBigEndian (data + position, static_cast<uint64_t> (entry.intValue), 4);
                position += 4;
                break;
        }
    }

    chunk->fSize = static_cast<int32_t> (size);
    return AAX_SUCCESS;
}

void AAX_CChunkDataParser::LoadChunk (const AAX_SPlugInChunk* chunk)
{
    // The earlier entries and the cursor are cleared even when the chunk is then rejected.
    Clear();

    if (chunk == nullptr)
        return;

    // The version is kept even when the data fails the marker check below.
    chunkVersion = chunk->fVersion;
    const int64_t size = chunk->fSize;
    const auto* data = reinterpret_cast<const unsigned char*> (chunk->fData);

    // Data holding only the marker, or lacking it, loads nothing.
    if (size <= int64_t (sizeof (marker)) || std::memcmp (data, marker, sizeof (marker)) != 0)
        return;

    int64_t position = sizeof (marker);

    // Each pass moves position forward, since valueOffset lies past the name's terminator. An
    // entry cut short ends the loop, and the entries already read are kept.
    while (position < size)
    {
        const auto nameLimit = std::min<int64_t> (size - position, maxNameLength);
        auto nameLength = textLength (data, position, nameLimit);

        if (nameLength < 0)
        {
            // A name that runs to the end of the data is an entry cut short; a longer one is read
            // up to its limit.
            if (position + nameLimit >= size)
                return;

            nameLength = maxNameLength;
        }

        const auto* name = reinterpret_cast<const char*> (data + position);
        // The name still carries its prefix here: "l_gain" at position 4 has length 6, and its
        // value sits at roundUp4(11) = 12.
        const auto valueOffset = roundUp4 (position + nameLength + 1);
        const auto fits = [&] (int64_t bytes) { return valueOffset + bytes <= size; };

        DataValue entry;

        // The type comes from the prefix's first letter. An empty name, such as a zero padding
        // byte, falls to default.
        switch (nameLength > 0 ? name[0] : '\0')
        {
            case 'd':
                if (! fits (8))
                    return;

                entry.type = kDoubleType;
                entry.intValue = static_cast<int64_t> (readBigEndian (data + valueOffset, 8));
                position = valueOffset + 8;
                break;

            case 'f':
            case 'l':
                if (! fits (4))
                    return;

                entry.type = name[0] == 'f' ? kFloatType : kLongType;
                entry.intValue = static_cast<int64_t> (readBigEndian (data + valueOffset, 4));
                position = valueOffset + 4;
                break;

            case 's':
                if (! fits (2))
                    return;

                entry.type = kShortType;
                entry.intValue = static_cast<int64_t> (readBigEndian (data + valueOffset, 2));
                // Skips the two padding bytes after a short, which may leave position past size
                // and so end the loop.
                position = valueOffset + 4;
                break;

            case 'r':
            {
                if (! fits (1))
                    return;

                // A string needs its NUL inside the data; one that runs to the end stops loading.
                const auto length = textLength (data, valueOffset, size - valueOffset);

                if (length < 0)
                    return;

                entry.type = kStringType;
                entry.stringValue = reinterpret_cast<const char*> (data + valueOffset);
                position = valueOffset + length + 1;
                break;
            }

            // Unknown letters and empty names store an entry with no value read, and parsing goes
            // on at the next four-byte boundary.
            default:
                position = valueOffset;
                break;
        }

        // Drops the two-letter prefix, so "l_gain" is stored as "gain". A name of two letters or
        // fewer gets an empty name.
        entry.name = AAX_CString (nameLength > 2 ? std::string (name + 2, size_t (nameLength - 2)).c_str() : "");
        entries.push_back (std::move (entry));
    }
}
