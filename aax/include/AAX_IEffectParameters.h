#pragma once

#include "AAX_IACFEffectParameters.h"

/** The plug-in's effect data model: the newest host-facing interface. */
class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4
{
protected:
    ~AAX_IEffectParameters() = default;
};
