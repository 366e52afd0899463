// Loaded into a program the tests run (LD_PRELOAD): when a fatal signal ends
// it, the stack of the thread that took the signal goes to standard error
// first, so a test can tell where the program crashed. The program still dies
// by the same signal.
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <initializer_list>
#include <unistd.h>

namespace
{
void writeText (const char* text) { [[maybe_unused]] const auto written = ::write (STDERR_FILENO, text, std::strlen (text)); }

void traceAndDie (int signalNumber)
{
    // The signal itself is what the program's end says.
    writeText ("\ncrash trace begins\n");

    void* frames[128];
    const auto count = ::backtrace (frames, 128);
    ::backtrace_symbols_fd (frames, count, STDERR_FILENO);
    writeText ("crash trace ends\n");

    // The handler was reset on entry: raised again, the signal ends the program.
    ::raise (signalNumber);
}

__attribute__ ((constructor)) void installCrashTrace()
{
    // The first backtrace loads the unwinder, which allocates: never in the handler.
    void* frame[1];
    ::backtrace (frame, 1);

    struct sigaction action
    {
    };
    action.sa_handler = traceAndDie;
    action.sa_flags = SA_RESETHAND;
    sigemptyset (&action.sa_mask);

    for (const auto signalNumber : { SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE })
        ::sigaction (signalNumber, &action, nullptr);
}
} // namespace
