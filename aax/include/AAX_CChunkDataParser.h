#pragma once

#include "AAX.h"
#include "AAX_CString.h"

#include <vector>

/** Writes and reads the data of a settings chunk: a 4-byte marker, then named, typed entries.

    Each entry is a 2-character type prefix ("f_", "l_", "d_", "s_", "r_") with the name and a NUL,
    padded to a multiple of 4, then the value, big-endian: a float, an int32 or a 16-bit value in
    4 bytes, a double in 8, a text with its NUL padded to a multiple of 4.

    Reading trusts nothing in the chunk but its size field: every read is checked against it, and
    reading stops at the first entry that does not lie whole within it.
*/
class AAX_CChunkDataParser
{
public:
    enum
    {
        kFloatType = 1,
        kLongType = 2,
        kDoubleType = 3,
        kShortType = 4,
        kStringType = 5
    };

    struct DataValue
    {
        /** One of the types above; 0 for an entry whose prefix was not recognised. */
        int32_t type = 0;
        AAX_CString name;
        /** The value's bits in the low bytes: a float, an int32, a double or a 16-bit value. */
        int64_t intValue = 0;
        AAX_CString stringValue;
    };

    AAX_CChunkDataParser();
    virtual ~AAX_CChunkDataParser();

    void Clear();

    void AddInt32 (const char* name, int32_t value);
    void AddDouble (const char* name, double value);
    void AddString (const char* name, const AAX_CString& value);

    /** The entry's index, searching on from the last hit and wrapping around; -1 when absent. */
    int32_t FindName (const char* name);
    bool FindInt32 (const char* name, int32_t* value);
    bool FindDouble (const char* name, double* value);
    bool FindString (const char* name, AAX_CString* value);

    /** The size of the data the entries make, always a multiple of 4. */
    int32_t GetChunkDataSize() const;
    /** Writes the data into the chunk and sets its size; -333 when it would not fit the size. */
    AAX_Result GetChunkData (AAX_SPlugInChunk* chunk) const;
    /** Replaces the entries by those read from the chunk. */
    void LoadChunk (const AAX_SPlugInChunk* chunk);

    int32_t GetChunkVersion() const noexcept { return chunkVersion; }
    const std::vector<DataValue>& GetEntries() const noexcept { return entries; }

private:
    int32_t lastFoundIndex = -1;
    int32_t chunkVersion = -1;
    std::vector<DataValue> entries;
};
