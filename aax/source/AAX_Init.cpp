/*
 * Entry point that has the effect describe itself into a collection built on the host object and
 * returns the host's plugin definition for it. Every failure turns into a result code: a
 * ResultError returns its own code, and any other exception is traced and returns
 * AAX_ERROR_UNKNOWN_EXCEPTION.
 */
#include "AAX_Init.h"

#include "AAX_CHostServices.h"
#include "AAX_Enums.h"
#include "AAX_Exception.h"
#include "AAX_UIDs.h"
#include "AAX_VCollection.h"

#include <exception>

namespace
{
AAX_Result caught (const char* what)
{
    AAX_CHostServices::Trace (AAX_eTracePriorityHost_High, "AAXRegisterPlugin exception caught: %s", what);
    return AAX_ERROR_UNKNOWN_EXCEPTION;
}
} // namespace

AAX_Result AAXRegisterPlugin (IACFUnknown* hostUnknown, IACFPluginDefinition** pluginDefinition)
{
    if (pluginDefinition == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    try
    {
        AAX_VCollection collection (hostUnknown);
        // A failing description throws at once and is returned by the ResultError handler.
        AAX_CheckedResult result (GetEffectDescriptions (&collection));

        *pluginDefinition = nullptr;
        // The output is cleared first, so a failed query leaves it null.
        auto* hostCollection = collection.GetIUnknown();
        const auto answered =
            hostCollection != nullptr &&
            hostCollection->QueryInterface (IID_IAAXPluginDefinition, reinterpret_cast<void**> (pluginDefinition)) == ACF_OK;
        // Assigning runs the check, so a missing definition throws and returns its code through
        // the first catch.
        result = answered ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
        return AAX_SUCCESS;
    }
    catch (const AAX::Exception::ResultError& error)
    {
        AAX_CHostServices::Trace (AAX_eTracePriorityHost_High, "AAXRegisterPlugin exception caught: %s", error.What().c_str());
        return error.Result();
    }
    catch (const AAX::Exception::Any& error)
    {
        return caught (error.What().c_str());
    }
    catch (const std::exception& error)
    {
        return caught (error.what());
    }
    catch (...)
    {
        return caught ("unknown");
    }
}
