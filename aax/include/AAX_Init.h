#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

class AAX_ICollection;

/** Describes the plug-in's effects into the collection. The plug-in's wrapper defines it. */
AAX_Result GetEffectDescriptions (AAX_ICollection* collection);

/** Registers the plug-in with the host: describes it into a collection made from the host unknown
    and hands the host the collection's plug-in definition. No exception leaves it: a failure is
    traced and returned as its code, any other exception as AAX_ERROR_UNKNOWN_EXCEPTION.
*/
AAX_Result AAXRegisterPlugin (IACFUnknown* hostUnknown, IACFPluginDefinition** pluginDefinition);
