/*
 * Runs a program with its standard output and standard error joined on one pipe, reads the pipe
 * until every copy of its write end is closed, then reaps the child and records whether it exited
 * or a signal ended it. When the command line is empty, the pipe cannot be made or the spawn
 * fails, the run keeps exitCode -1 and signal 0; only a failed spawn also gets an explanation in
 * output.
 */
#include "ProgramRun.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawnp so that the child gets this process's environment.
extern char** environ;

juce::String ProgramRun::ending() const
{
    // The signal is checked first; runProgram leaves exitCode at -1 whenever it sets a signal.
    if (signal != 0)
        return "killed by signal " + juce::String (signal) + " (" + juce::String (::strsignal (signal)) + ")";

    return "exit " + juce::String (exitCode);
}

ProgramRun runProgram (const juce::StringArray& commandLine)
{
    ProgramRun run;

    if (commandLine.isEmpty())
        return run;

    int pipeEnds[2];

    // O_CLOEXEC closes the pipe's own descriptors when the program starts, while dup2 clears that
    // flag on the copies at 1 and 2, so the child holds only those.
    if (::pipe2 (pipeEnds, O_CLOEXEC) != 0)
        return run;

    // The copies on 1 and 2 stay open in the program; the pipe's own ends close at its start.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDERR_FILENO);

    std::vector<std::string> arguments;
    for (const auto& argument : commandLine)
        arguments.push_back (argument.toStdString());

    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    pid_t pid = 0;
    // The p variant searches PATH when argv[0] has no slash.
    const auto spawned = ::posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy (&actions);
    ::close (pipeEnds[1]);

    if (spawned != 0)
    {
        ::close (pipeEnds[0]);
        run.output = "could not start " + commandLine[0] + ": " + juce::String (::strerror (spawned));
        return run;
    }

    juce::MemoryOutputStream printed;
    char buffer[4096];

    // The loop ends at end of file or on any read error other than an interrupted call, which is
    // retried.
    for (;;)
    {
        const auto count = ::read (pipeEnds[0], buffer, sizeof (buffer));

        if (count > 0)
            printed.write (buffer, (size_t) count);
        else if (count == 0 || errno != EINTR)
            break;
    }

    ::close (pipeEnds[0]);

    int status = 0;
    auto waited = ::waitpid (pid, &status, 0);

    // An interrupted wait is retried; any other failure leaves both exitCode and signal unset.
    while (waited < 0 && errno == EINTR)
        waited = ::waitpid (pid, &status, 0);

    if (waited == pid && WIFEXITED (status))
        run.exitCode = WEXITSTATUS (status);
    else if (waited == pid && WIFSIGNALED (status))
        run.signal = WTERMSIG (status);

    run.output = printed.toUTF8();
    return run;
}
