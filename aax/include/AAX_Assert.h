#pragma once

#include "AAX_CHostServices.h"

/** Reports a failed condition to the host with this file, line and the condition's text, then
    carries on: the caller continues along its own fallback path.
*/
#define AAX_ASSERT(condition)                                                                                                              \
    do                                                                                                                                     \
    {                                                                                                                                      \
        if (! (condition))                                                                                                                 \
            AAX_CHostServices::HandleAssertFailure (__FILE__, __LINE__, #condition);                                                       \
    } while (false)
