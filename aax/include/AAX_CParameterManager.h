#pragma once

#include "AAX_IParameter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/** The registry of an effect's parameters, in registration order, owning them all.

    Lookups by identifier compare bytes and allocate nothing, so they may run on any thread.
*/
class AAX_CParameterManager
{
public:
    AAX_CParameterManager();
    ~AAX_CParameterManager();

    /** The delegate that every parameter, those added already included, is connected to. */
    void Initialize (AAX_IAutomationDelegate* automationDelegate);

    int32_t NumParameters() const;

    /** Takes ownership. A parameter whose identifier is registered already is deleted (unless
        it is that very parameter), so nothing handed over is ever lost.
    */
    void AddParameter (AAX_IParameter* parameter);
    void RemoveAllParameters();

    /** Null for an index out of range. */
    AAX_IParameter* GetParameter (int32_t index);
    const AAX_IParameter* GetParameter (int32_t index) const;
    /** Null for a null or unknown identifier. */
    AAX_IParameter* GetParameterByID (AAX_CParamID identifier);
    const AAX_IParameter* GetParameterByID (AAX_CParamID identifier) const;
    /** -1 for a null or unknown identifier. */
    int32_t GetParameterIndex (AAX_CParamID identifier) const;

    AAX_CParameterManager (const AAX_CParameterManager&) = delete;
    AAX_CParameterManager& operator= (const AAX_CParameterManager&) = delete;

private:
    AAX_IAutomationDelegate* automationDelegate = nullptr;
    std::vector<std::unique_ptr<AAX_IParameter>> parameters;
    std::map<std::string, AAX_IParameter*, std::less<>> parametersByID;
};
