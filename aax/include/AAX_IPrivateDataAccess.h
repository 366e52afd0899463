#pragma once

#include "AAX.h"

/** The plug-in's view of direct access to its algorithm's data ports. */
class AAX_IPrivateDataAccess
{
public:
    virtual ~AAX_IPrivateDataAccess() = default;

    virtual AAX_Result ReadPortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* buffer) = 0;
    virtual AAX_Result WritePortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* buffer) = 0;
};
