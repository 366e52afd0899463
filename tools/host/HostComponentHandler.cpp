/*
 * Records, under one mutex, what edit controllers report back to the host. beginEdit raises a
 * parameter's gesture depth and the count of gestures begun, endEdit lowers that depth, and
 * performEdit counts writes without keeping the id or the value. The getters read the same
 * counters under the lock, so calls from any thread see a consistent picture. Reference counting
 * is fixed at 1, since the host owns the object.
 */
#include "HostComponentHandler.h"

using namespace Steinberg;

tresult PLUGIN_API HostComponentHandler::beginEdit (Vst::ParamID id)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // operator[] adds an id at depth 0 the first time it is seen, so an endEdit without any
    // beginEdit leaves depth -1, which openGestures reports as "#id -1".
    ++gestureDepth[id];
    ++begun;
    return kResultOk;
}

tresult PLUGIN_API HostComponentHandler::performEdit (Vst::ParamID, Vst::ParamValue)
{
    const std::lock_guard<std::mutex> lock (mutex);
    ++written;
    return kResultOk;
}

tresult PLUGIN_API HostComponentHandler::endEdit (Vst::ParamID id)
{
    const std::lock_guard<std::mutex> lock (mutex);
    --gestureDepth[id];
    return kResultOk;
}

// Answers only for FUnknown and IComponentHandler and clears object for every other interface id.
// Since addRef does not count, the caller takes on no ownership.
tresult PLUGIN_API HostComponentHandler::queryInterface (const TUID queriedIid, void** object)
{
    if (FUnknownPrivate::iidEqual (queriedIid, FUnknown::iid) || FUnknownPrivate::iidEqual (queriedIid, Vst::IComponentHandler::iid))
    {
        *object = static_cast<Vst::IComponentHandler*> (this);
        return kResultOk;
    }

    *object = nullptr;
    return kNoInterface;
}

int HostComponentHandler::writes() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return written;
}

int HostComponentHandler::gesturesBegun() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return begun;
}

juce::String HostComponentHandler::openGestures() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    juce::StringArray open;

    // The std::map keeps ids in ascending order, so the listing is stable from run to run.
    for (const auto& [id, depth] : gestureDepth)
        if (depth != 0)
            open.add ("#" + juce::String (id) + " " + juce::String (depth));

    return open.isEmpty() ? "none" : open.joinIntoString (", ");
}
