/*
 * Hands out one shared look-and-feel through a weak cache, so it lives only as long as some caller
 * holds it.
 */
#include "TransparentCalloutLookAndFeel.h"

std::shared_ptr<TransparentCalloutLookAndFeel> sharedTransparentCalloutLookAndFeel()
{
    struct SharedInstance
    {
        juce::SpinLock lock;
        std::weak_ptr<TransparentCalloutLookAndFeel> cache;
    };

    // The function-local static is set up once; the spin lock makes the check and the replacement
    // one step, so two callers cannot create two instances.
    static SharedInstance shared;
    const juce::SpinLock::ScopedLockType scopedLock (shared.lock);

    // The instance is still alive while any holder keeps it, so it is returned rather than
    // rebuilt.
    if (auto existing = shared.cache.lock())
        return existing;

    auto created = std::make_shared<TransparentCalloutLookAndFeel>();
    shared.cache = created;
    return created;
}
