/*
 * Wraps the host's private-data access for one instance, forwarding direct reads and writes of a
 * context field's port to version 1.
 */
#pragma once

#include "AAX_IACFPrivateDataAccess.h"
#include "AAX_IPrivateDataAccess.h"
#include "ACFPtr.h"

/** Direct port access through the host's version 1; AAX_ERROR_NULL_OBJECT without it. */
class AAX_VPrivateDataAccess : public AAX_IPrivateDataAccess
{
public:
    explicit AAX_VPrivateDataAccess (IACFUnknown* hostUnknown);
    ~AAX_VPrivateDataAccess() override;

    /* offset and size are taken within the port of field; buffer must hold at least size bytes. */
    AAX_Result ReadPortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* buffer) override;
    AAX_Result WritePortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* buffer) override;

    AAX_VPrivateDataAccess (const AAX_VPrivateDataAccess&) = delete;
    AAX_VPrivateDataAccess& operator= (const AAX_VPrivateDataAccess&) = delete;

private:
    ACFPtr<AAX_IACFPrivateDataAccess> v1;
};
