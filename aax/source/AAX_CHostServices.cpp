#include "AAX_CHostServices.h"

#include "AAX_Enums.h"
#include "AAX_Errors.h"
#include "AAX_VHostServices.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <thread>

namespace
{
std::atomic<AAX_VHostServices*> hostServices { nullptr };
std::atomic<int> callsInFlight { 0 };

/* Pins the services for one call. The count goes up before the pointer is read, and shut-down
   swaps the pointer out before it waits for the count to drop, so an object that a call has read
   is never deleted under it (all sequentially consistent).
*/
class ServicesCall
{
public:
    ServicesCall() noexcept
    {
        callsInFlight.fetch_add (1);
        services = hostServices.load();
    }

    ~ServicesCall() { callsInFlight.fetch_sub (1); }

    AAX_VHostServices* get() const noexcept { return services; }

    ServicesCall (const ServicesCall&) = delete;
    ServicesCall& operator= (const ServicesCall&) = delete;

private:
    AAX_VHostServices* services = nullptr;
};

void releaseServices (AAX_VHostServices* old)
{
    if (old == nullptr)
        return;

    while (callsInFlight.load() != 0)
        std::this_thread::yield();

    std::unique_ptr<AAX_VHostServices> { old }.reset();
}
} // namespace

void AAX_CHostServices::Set (IACFUnknown* hostUnknown)
{
    if (hostUnknown == nullptr)
    {
        releaseServices (hostServices.exchange (nullptr));
        return;
    }

    if (hostServices.load() != nullptr)
        return;

    auto created = std::make_unique<AAX_VHostServices> (hostUnknown);
    AAX_VHostServices* expected = nullptr;

    // Two start-ups racing: the first one's services stay, the other's are given back.
    if (hostServices.compare_exchange_strong (expected, created.get()))
        created.release();
}

AAX_Result AAX_CHostServices::Trace (uint32_t priority, const char* format, ...)
{
    const ServicesCall call;

    if (call.get() == nullptr)
        return AAX_SUCCESS;

    if (format == nullptr)
        return AAX_ERROR_TRACE_FORMAT_FAILED;

    char message[512];

    va_list args;
    va_start (args, format);
    const auto written = std::vsnprintf (message, sizeof (message), format, args);
    va_end (args);

    if (written < 0)
        return AAX_ERROR_TRACE_FORMAT_FAILED;

    return call.get()->Trace (static_cast<int32_t> (priority), message);
}

AAX_Result AAX_CHostServices::HandleAssertFailure (const char* file, int32_t line, const char* condition)
{
    const ServicesCall call;

    if (call.get() == nullptr)
        return AAX_SUCCESS;

    return call.get()->HandleAssertFailure (file, line, condition, AAX_eAssertFlags_Log);
}
