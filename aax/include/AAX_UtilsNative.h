#pragma once

/* Native-build helpers that the framework's wrapper includes: the calling convention and the
   field-index macro of algorithm contexts live with the core types.
*/
#include "AAX.h"
