#pragma once

#include "MrvGlobalLNF.h"

#include <memory>

/** Callout boxes without background or border: the content draws its own panel. */
class TransparentCalloutLookAndFeel : public MrvGlobalLNF
{
public:
    TransparentCalloutLookAndFeel() = default;

    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&, juce::Image&) override {}
    int getCallOutBoxBorderSize (const juce::CallOutBox&) override { return 0; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransparentCalloutLookAndFeel)
};

/** One instance shared by every open editor; made again on the next call once
    the last holder has released it. */
std::shared_ptr<TransparentCalloutLookAndFeel> sharedTransparentCalloutLookAndFeel();
