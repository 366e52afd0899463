#pragma once

#include "HostSession.h"

#include <string>

/** Opens the instance's view in an X11 window of the host's own, pumps the module's message
    thread until the view has painted itself there, and closes it again. Prints what it saw;
    returns an error text on failure.
*/
std::string showAndCloseView (EffectInstance& instance);
