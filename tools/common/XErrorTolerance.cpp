/*
 * Replaces Xlib's process-ending default with a handler that ignores every X error.
 */
#include "XErrorTolerance.h"

#include <X11/Xlib.h>

void tolerateXErrors()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}
