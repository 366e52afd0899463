#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IACFPropertyMap.h"
#include "AAX_IPropertyMap.h"
#include "ACFPtr.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

/** A host property map in whichever of its three versions the host offers.

    A host without version 3 cannot hold pointers; the procedure and file-name properties are then
    kept here. A host without the description-host interface cannot describe the newer stem
    formats, so the map refuses them before the host sees them.
*/
class AAX_VPropertyMap : public AAX_IPropertyMap
{
public:
    /** A new, empty host map made through the host's component factory; null without a host or
        a factory. Throws ACF_E_POINTER when the host says it has a factory and hands out none.
    */
    static std::unique_ptr<AAX_VPropertyMap> Create (IACFUnknown* hostUnknown);

    /** Wraps a map object that the host lends. */
    static std::unique_ptr<AAX_VPropertyMap> Acquire (IACFUnknown* propertyMapObject);

    ~AAX_VPropertyMap() override;

    /** Version 1; false without it. */
    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const override;
    /** Version 3, else the pointers kept here. */
    AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) const override;
    /** AAX_eProperty_StemFormat sets both stem formats; see the class notes for the stem check.
        Version 1; AAX_ERROR_NULL_OBJECT without it.
    */
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override;
    AAX_Result AddPointerProperty (AAX_EProperty property, const char* value) override;
    /** Version 3; without it the pointer properties are kept here and others give
        AAX_ERROR_UNIMPLEMENTED.
    */
    AAX_Result AddPointerProperty (AAX_EProperty property, const void* value) override;
    AAX_Result RemoveProperty (AAX_EProperty property) override;
    AAX_Result AddPropertyWithIDArray (AAX_EProperty property, const AAX_SPlugInIdentifierTriad* ids, uint32_t count) override;
    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty property, const AAX_SPlugInIdentifierTriad** ids, uint32_t* count) const override;

    /** The newest version held. */
    IACFUnknown* GetIUnknown() const override;

    /** The properties that hold pointers: the procedures and file names of process procedures. */
    static const std::set<int32_t>& PointerPropertyIDs();

    /** The host object behind a map that is passed on to the host; null stays null. */
    static IACFUnknown* HostObjectOf (const AAX_IPropertyMap* map) { return map != nullptr ? map->GetIUnknown() : nullptr; }

    AAX_VPropertyMap (const AAX_VPropertyMap&) = delete;
    AAX_VPropertyMap& operator= (const AAX_VPropertyMap&) = delete;

private:
    AAX_VPropertyMap() = default;

    bool acceptsStemFormat (AAX_CPropertyValue value) const;

    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFPropertyMap> v1;
    ACFPtr<AAX_IACFPropertyMap_V2> v2;
    ACFPtr<AAX_IACFPropertyMap_V3> v3;
    ACFPtr<AAX_IACFDescriptionHost> descriptionHost;
    std::map<int32_t, const void*> localPointers;
};

/** The property maps that a collection or a descriptor makes; they live as long as it does. */
class AAX_VPropertyMapList
{
public:
    /** A new map made through the host's factory, or null without one. */
    AAX_VPropertyMap* Add (IACFUnknown* hostUnknown)
    {
        auto map = AAX_VPropertyMap::Create (hostUnknown);

        if (map == nullptr)
            return nullptr;

        maps.push_back (std::move (map));
        return maps.back().get();
    }

private:
    std::vector<std::unique_ptr<AAX_VPropertyMap>> maps;
};
