#pragma once

#include "AAX.h"

class IACFUnknown;

/** The module's one channel to the host's services: traces and assertion reports.

    The services exist between start-up and shut-down; before and after, traces and reports do
    nothing and succeed. Start-up, shut-down and any number of traces may run on different threads
    at the same time: shut-down waits for the traces in flight before it gives the services back.
*/
class AAX_CHostServices
{
public:
    /** With a host: creates the services when there are none yet (the construction may throw,
        leaving none). With null: gives the services back and forgets them.
    */
    static void Set (IACFUnknown* hostUnknown);

    /** Formats a printf-style message into 512 bytes (a longer one is sent cut to 511) and sends
        it at a priority of AAX_ETracePriorityHost.
    */
    static AAX_Result Trace (uint32_t priority, const char* format, ...)
#if defined(__GNUC__)
        __attribute__ ((format (printf, 2, 3)))
#endif
        ;

    /** Reports a failed internal check; the caller carries on along its own fallback. */
    static AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* condition);
};
