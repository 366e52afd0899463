#pragma once

#include <juce_core/juce_core.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <map>
#include <mutex>

/** The host's component handler for one or more edit controllers: it records every value the
    plug-in writes and every gesture it begins and ends, from whichever thread they come. The host
    owns it and keeps it until the controllers are gone. */
class HostComponentHandler final : public Steinberg::Vst::IComponentHandler
{
public:
    Steinberg::tresult PLUGIN_API beginEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32) override { return Steinberg::kResultOk; }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID queriedIid, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    int writes() const;
    int gesturesBegun() const;

    /** The parameter ids whose gestures have begun more often than ended, with the difference;
        "none" when every gesture has ended. */
    juce::String openGestures() const;

private:
    mutable std::mutex mutex;
    std::map<Steinberg::Vst::ParamID, int> gestureDepth;
    int written = 0, begun = 0;
};
