#pragma once

/* The framework's wrapper includes this header; the plug-in's switches use the linear taper
   from 0 to 1 with a step count of 2, so no binary taper exists here.
*/
#include "AAX_ITaperDelegate.h"
