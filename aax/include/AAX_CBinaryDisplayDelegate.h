#pragma once

/* The framework's wrapper includes this header; every parameter of the plug-in shows its value
   through the number display, so no binary display exists here.
*/
#include "AAX_IDisplayDelegate.h"
