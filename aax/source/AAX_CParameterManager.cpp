/*
 * Owns the parameters of an effect, keeps them in insertion order for index access, and keeps a
 * map from identifier to parameter for lookup by ID. AddParameter takes ownership and attaches the
 * current automation delegate. Initialize later reassigns the delegate on every parameter already
 * added. Lookups hand out raw pointers that stay valid until RemoveAllParameters or destruction.
 */
#include "AAX_CParameterManager.h"

#include <string_view>

AAX_CParameterManager::AAX_CParameterManager() = default;

AAX_CParameterManager::~AAX_CParameterManager() { RemoveAllParameters(); }

void AAX_CParameterManager::Initialize (AAX_IAutomationDelegate* delegate)
{
    automationDelegate = delegate;

    // Parameters added before move over, so that none keeps a delegate about to be deleted.
    for (auto& parameter : parameters)
        parameter->SetAutomationDelegate (delegate);
}

int32_t AAX_CParameterManager::NumParameters() const { return static_cast<int32_t> (parameters.size()); }

void AAX_CParameterManager::AddParameter (AAX_IParameter* parameter)
{
    if (parameter == nullptr)
        return;

    // The map key views the text returned by Identifier, so that text must stay valid for as long
    // as the parameter is owned.
    const std::string_view identifier (parameter->Identifier());

    if (const auto found = parametersByID.find (identifier); found != parametersByID.end())
    {
        // A second parameter with an existing ID is deleted, so the caller must not use the
        // pointer afterwards. Adding the same object again does nothing.
        if (found->second != parameter)
            delete parameter;

        return;
    }

    std::unique_ptr<AAX_IParameter> owned (parameter);
    const auto entry = parametersByID.emplace (identifier, parameter).first;

    // If the vector cannot grow, the map entry is removed and owned deletes the parameter, so the
    // map never points at something the vector does not own.
    try
    {
        parameters.push_back (std::move (owned));
    }
    catch (...)
    {
        parametersByID.erase (entry);
        throw;
    }

    // With a null delegate nothing is registered.
    parameter->SetAutomationDelegate (automationDelegate);
}

void AAX_CParameterManager::RemoveAllParameters()
{
    // Each parameter is destroyed in turn, so its destructor can unregister from the delegate
    // before the containers are emptied.
    for (auto& parameter : parameters)
        parameter.reset();

    parameters.clear();
    parametersByID.clear();
}

AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index)
{
    // Negative or out-of-range indices give nullptr.
    return index >= 0 && index < NumParameters() ? parameters[static_cast<size_t> (index)].get() : nullptr;
}

const AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index) const
{
    return const_cast<AAX_CParameterManager*> (this)->GetParameter (index);
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier)
{
    if (identifier == nullptr)
        return nullptr;

    const auto found = parametersByID.find (std::string_view (identifier));
    return found != parametersByID.end() ? found->second : nullptr;
}

const AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier) const
{
    return const_cast<AAX_CParameterManager*> (this)->GetParameterByID (identifier);
}

int32_t AAX_CParameterManager::GetParameterIndex (AAX_CParamID identifier) const
{
    if (identifier == nullptr)
        return -1;

    const std::string_view wanted (identifier);

    // Linear search by text, returning -1 for a null or unknown ID.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (wanted == parameters[i]->Identifier())
            return static_cast<int32_t> (i);

    return -1;
}
