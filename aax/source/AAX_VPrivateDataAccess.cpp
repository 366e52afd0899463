/*
 * Wraps the host's single private-data-access level, queried at construction. Direct reads and
 * writes of a field's bytes go straight to it, and both return the null-object code when the query
 * left the pointer empty.
 */
#include "AAX_VPrivateDataAccess.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

AAX_VPrivateDataAccess::AAX_VPrivateDataAccess (IACFUnknown* hostUnknown) :
    v1 (ACFPtr<AAX_IACFPrivateDataAccess>::query (hostUnknown, IID_IAAXPrivateDataAccessV1))
{
}

AAX_VPrivateDataAccess::~AAX_VPrivateDataAccess() = default;

AAX_Result AAX_VPrivateDataAccess::ReadPortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* buffer)
{
    return v1 ? v1->ReadPortDirect (field, offset, size, buffer) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

AAX_Result AAX_VPrivateDataAccess::WritePortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* buffer)
{
    return v1 ? v1->WritePortDirect (field, offset, size, buffer) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}
