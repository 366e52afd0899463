#pragma once

#include "MrvDialogLookAndFeel.h"
#include "PanelPainter.h"

namespace MrvDialog
{
/** Base of every dialog content: a rounded panel that sizes itself. Its
    look-and-feel is installed on the host by the wiring step, so the content
    and its children draw with it through the host. */
class MrvModalContent : public juce::Component
{
public:
    MrvModalContent();

    void paint (juce::Graphics& g) override;

    /** Whether a plain Return may confirm the dialog (Ctrl+Return always may). */
    virtual bool confirmsOnReturn() const { return true; }

    /** Called every 16 ms by the host with the millisecond counter. */
    virtual void tickAnimation (juce::uint32 nowMs) { juce::ignoreUnused (nowMs); }

    LookAndFeel dialogLookAndFeel;

private:
    // The shadow images live while this panel does.
    ShadowCache::User shadowCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MrvModalContent)
};
} // namespace MrvDialog
