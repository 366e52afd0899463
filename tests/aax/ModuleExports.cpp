/*
 * Supplies the module's description entry point, which runs whatever routine aaxtest::describe
 * holds, or fails with the null-object code when none is set.
 */
#include "ModuleExports.h"

#include <AAX_Errors.h>
#include <AAX_Exports.cpp>

namespace aaxtest
{
std::function<AAX_Result (AAX_ICollection&)> describe;
} // namespace aaxtest

AAX_Result GetEffectDescriptions (AAX_ICollection* collection)
{
    return aaxtest::describe ? aaxtest::describe (*collection) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}
