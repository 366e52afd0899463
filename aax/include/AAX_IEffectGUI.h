#pragma once

#include "AAX_IACFEffectGUI.h"

/** The plug-in's view: the newest host-facing interface. */
class AAX_IEffectGUI : public AAX_IACFEffectGUI_V2
{
protected:
    ~AAX_IEffectGUI() = default;
};
