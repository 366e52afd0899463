#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/** The host's collection of the effects a plug-in describes at registration. Created through
    the host's component factory; slots count the three IACFUnknown slots first.
*/
class AAX_IACFCollection : public IACFUnknown
{
public:
    /** The descriptor is the host's own effect descriptor object. */
    virtual AAX_Result AddEffect (const char* effectID, IACFUnknown* effectDescriptor) = 0; // 3
    virtual AAX_Result SetManufacturerName (const char* name) = 0;                          // 4
    virtual AAX_Result AddPackageName (const char* name) = 0;                               // 5
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;                            // 6
    virtual AAX_Result SetProperties (IACFUnknown* properties) = 0;                         // 7

protected:
    ~AAX_IACFCollection() = default;
};
