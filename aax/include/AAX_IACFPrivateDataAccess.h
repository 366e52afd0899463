#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/** Direct access to the data ports of an effect instance's algorithm. */
class AAX_IACFPrivateDataAccess : public IACFUnknown
{
public:
    virtual AAX_Result ReadPortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* buffer) = 0;        // 3
    virtual AAX_Result WritePortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* buffer) = 0; // 4

protected:
    ~AAX_IACFPrivateDataAccess() = default;
};
