/*
 * Builds the library's exception types and a result holder that throws on failure. Any joins a
 * description with optional function and line parts into its what text. ResultError uses a result
 * code as its description. Each construction or assignment of AAX_CheckedResult checks the value
 * against its accepted set; a value outside it is recorded as lastError, reset to success, traced
 * through the host and thrown.
 */
#include "AAX_Exception.h"

#include "AAX_CHostServices.h"
#include "AAX_Enums.h"

namespace
{
// Empty parts are left out. For example, "bad", "Run" and "42" give "bad func:Run line:42".
std::string composeWhat (const std::string& description, const std::string& function, const std::string& line)
{
    auto what = description;

    if (! function.empty())
        what += " func:" + function;

    if (! line.empty())
        what += " line:" + line;

    return what;
}
} // namespace

AAX::Exception::Any::Any (std::string descriptionIn, std::string functionIn, std::string lineIn) :
    description (std::move (descriptionIn)), function (std::move (functionIn)), line (std::move (lineIn)),
    what (composeWhat (description, function, line))
{
}

AAX::Exception::ResultError::ResultError (AAX_Result resultIn) : Any (FormatResult (resultIn)), result (resultIn) {}

std::string AAX::Exception::ResultError::FormatResult (AAX_Result result)
{
    // The result's name followed by its number in brackets.
    return AAX::AsStringResult (result) + " (" + std::to_string (result) + ")";
}

AAX_CheckedResult::AAX_CheckedResult (AAX_Result result) : current (result) { Check(); }

AAX_CheckedResult& AAX_CheckedResult::operator= (AAX_Result result)
{
    current = result;
    Check();
    return *this;
}

void AAX_CheckedResult::Check()
{
    if (accepted.count (current) != 0)
        return;

    const AAX::Exception::ResultError error (current);
    lastError = current;
    // Reset before throwing, so the object holds success if it is used after the exception is
    // caught.
    current = AAX_SUCCESS;

    AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "AAX_CheckedResult - throwing %s", error.What().c_str());
    throw error;
}
