#pragma once

#include <AAX.h>
#include <IACFUnknown.h>

#include <functional>

class AAX_ICollection;

/* The module's entry points, compiled into the tests from the file the plug-in includes them
   from, and the description routine they register, which each test sets.
*/
extern "C"
{
    ACFRESULT ACFRegisterPlugin (IACFUnknown* hostUnknown, IACFPluginDefinition** pluginDefinition);
    ACFRESULT ACFRegisterComponent (IACFUnknown* hostUnknown, uint32_t index, IACFComponentDefinition** componentDefinition);
    ACFRESULT ACFGetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& classID, const acfIID& iid, void** factory);
    ACFRESULT ACFCanUnloadNow (IACFUnknown* hostUnknown);
    ACFRESULT ACFStartup (IACFUnknown* hostUnknown);
    ACFRESULT ACFShutdown (IACFUnknown* hostUnknown);
    ACFRESULT ACFGetSDKVersion (uint64_t* version);
}

namespace aaxtest
{
/** What the plug-in's description routine does in the current test. */
extern std::function<AAX_Result (AAX_ICollection&)> describe;
} // namespace aaxtest
