#pragma once

#include <tuple>

/** The result of a conversion for the last inputs it was given, worked out
    again only when an input changes, so that a per-block conversion of
    values that mostly hold still costs a comparison. Audio thread. */
template <typename Result, typename... Inputs>
class CachedConversion
{
public:
    template <typename Convert>
    const Result& get (Convert&& convert, Inputs... inputs)
    {
        const auto key = std::make_tuple (inputs...);

        if (! valid || key != lastInputs)
        {
            result = convert (inputs...);
            lastInputs = key;
            valid = true;
        }

        return result;
    }

private:
    std::tuple<Inputs...> lastInputs {};
    Result result {};
    bool valid = false;
};
