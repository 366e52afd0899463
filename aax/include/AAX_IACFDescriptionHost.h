#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "AAX_UIDs.h"
#include "IACFUnknown.h"

/** What the host tells a plug-in about itself while the plug-in describes its effects. Slots
    count the three IACFUnknown slots first.
*/
class AAX_IACFDescriptionHost : public IACFUnknown
{
public:
    /** Slot 3: lends the feature's object (no reference is handed over); query it for
        IID_IAAXFeatureInfo.
    */
    virtual AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& feature, IACFUnknown** featureObject) = 0;

protected:
    ~AAX_IACFDescriptionHost() = default;
};

/** One feature of the host. */
class AAX_IACFFeatureInfo : public IACFUnknown
{
public:
    virtual AAX_Result SupportLevel (AAX_ESupportLevel* level) = 0; // 3
    /** Slot 4: lends the feature's property map object (no reference is handed over). */
    virtual AAX_Result AcquireProperties (IACFUnknown** propertyMapObject) = 0;

protected:
    ~AAX_IACFFeatureInfo() = default;
};

/** The host's definition: attributes of the host, each an identifier with a typed value. */
class IACFDefinition : public IACFUnknown
{
public:
    /** Slot 3: the type and the size in bytes of an attribute's value. */
    virtual ACFRESULT GetAttributeInfo (const acfUID& attributeID, acfUID* typeID, uint32_t* size) = 0;
    /** Slot 4: copies an attribute's value of the given type into size bytes at data. */
    virtual ACFRESULT CopyAttribute (const acfUID& attributeID, const acfUID& typeID, void* data, uint32_t size) = 0;

protected:
    ~IACFDefinition() = default;
};
