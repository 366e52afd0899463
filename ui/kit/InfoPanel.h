#pragma once

#include "PanelPainter.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Background of the info and settings panels: one default-style panel with 12 px corners. */
class InfoPanel : public juce::Component
{
public:
    InfoPanel() = default;

    void paint (juce::Graphics& g) override;

private:
    // The shadow images live while this panel does.
    ShadowCache::User shadowCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoPanel)
};
