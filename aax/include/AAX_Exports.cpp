/* The module's seven entry points, the only functions the host finds by name. The plug-in's
   wrapper includes this file into exactly one of its sources.
*/
#include "AAX_CHostServices.h"
#include "AAX_Errors.h"
#include "AAX_Init.h"
#include "AAX_Version.h"
#include "CACFUnknown.h"

#define AAX_ENTRY_POINT extern "C" __attribute__ ((visibility ("default")))

namespace
{
/** No exception may reach the host: one that escapes becomes ACF_E_UNEXPECTED. */
template <typename Operation>
ACFRESULT acfCatchAll (Operation&& operation) noexcept
{
    try
    {
        return operation();
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}
} // namespace

AAX_ENTRY_POINT ACFRESULT ACFRegisterPlugin (IACFUnknown* hostUnknown, IACFPluginDefinition** pluginDefinition)
{
    return acfCatchAll ([&] { return AAXRegisterPlugin (hostUnknown, pluginDefinition); });
}

/** The plug-in registers no separate components. */
AAX_ENTRY_POINT ACFRESULT ACFRegisterComponent (IACFUnknown*, uint32_t, IACFComponentDefinition** componentDefinition)
{
    if (componentDefinition == nullptr)
        return ACF_E_INVALIDARG;

    *componentDefinition = nullptr;
    return ACF_OK;
}

/** The objects are made by the creator functions the description registers, never by a factory. */
AAX_ENTRY_POINT ACFRESULT ACFGetClassFactory (IACFUnknown*, const acfCLSID&, const acfIID&, void** factory)
{
    if (factory != nullptr)
        *factory = nullptr;

    return AAX_ERROR_UNIMPLEMENTED;
}

/** The number of objects alive; the module may be unloaded at 0. */
AAX_ENTRY_POINT ACFRESULT ACFCanUnloadNow (IACFUnknown*) { return CACFUnknown::GetActiveObjectCount(); }

AAX_ENTRY_POINT ACFRESULT ACFStartup (IACFUnknown* hostUnknown)
{
    return acfCatchAll (
        [&]
        {
            AAX_CHostServices::Set (hostUnknown);
            return ACF_OK;
        });
}

AAX_ENTRY_POINT ACFRESULT ACFShutdown (IACFUnknown*)
{
    return acfCatchAll (
        []
        {
            AAX_CHostServices::Set (nullptr);
            return ACF_OK;
        });
}

AAX_ENTRY_POINT ACFRESULT ACFGetSDKVersion (uint64_t* version)
{
    if (version == nullptr)
        return ACF_E_INVALIDARG;

    *version = AAX_SDK_VERSION;
    return ACF_OK;
}

#undef AAX_ENTRY_POINT
