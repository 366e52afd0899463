#pragma once

#include "AAX_Errors.h"

#include <set>
#include <string>

namespace AAX
{
namespace Exception
{
/** The base of the library's exceptions. They stay inside the library: every entry point catches
    them and returns a result code.
*/
class Any
{
public:
    explicit Any (std::string description, std::string function = {}, std::string line = {});
    virtual ~Any() = default;

    Any (const Any&) = default;
    Any& operator= (const Any&) = default;

    /** The description, then " func:" and the function, then " line:" and the line, each part
        only when it is not empty.
    */
    const std::string& What() const noexcept { return what; }
    const std::string& Desc() const noexcept { return description; }
    const std::string& Function() const noexcept { return function; }
    const std::string& Line() const noexcept { return line; }

private:
    std::string description, function, line, what;
};

/** An unacceptable result code, carried as an exception. */
class ResultError : public Any
{
public:
    explicit ResultError (AAX_Result result);

    AAX_Result Result() const noexcept { return result; }

    /** The code's name, then " (", the code in decimal and ")". */
    static std::string FormatResult (AAX_Result result);

private:
    AAX_Result result;
};
} // namespace Exception

/** Runs an operation that the host called, so that no exception reaches the host: a result error
    gives its code, anything else AAX_ERROR_UNKNOWN_EXCEPTION.
*/
template <typename Operation>
AAX_Result CatchAll (Operation&& operation) noexcept
{
    try
    {
        return operation();
    }
    catch (const Exception::ResultError& error)
    {
        return error.Result();
    }
    catch (...)
    {
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
}
} // namespace AAX

/** Holds a result and throws AAX::Exception::ResultError, after tracing it, whenever a result
    other than AAX_SUCCESS is given. Meant for sequences of host calls that stop at the first
    failure and are caught as a whole.
*/
class AAX_CheckedResult
{
public:
    AAX_CheckedResult() = default;
    AAX_CheckedResult (AAX_Result result);
    AAX_CheckedResult& operator= (AAX_Result result);

    operator AAX_Result() const noexcept { return current; }
    AAX_Result LastError() const noexcept { return lastError; }

private:
    void Check();

    AAX_Result current = AAX_SUCCESS;
    AAX_Result lastError = AAX_SUCCESS;
    std::set<AAX_Result> accepted { AAX_SUCCESS };
};
