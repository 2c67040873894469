// The ballpark client, headless: builds the start-up scene, runs the frame loop and reports.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "engine/audio/MixerOutput.h"
#include "engine/log/Verbose.h"
#include "engine/loop/StopRequest.h"

int main(int argc, char** argv) {
    using namespace ballpark::app;
    // SIGINT and SIGTERM ask the run to stop, before any library (SDL) can take them.
    engine::StopRequest::InstallSignalHandlers();
    // The report goes out a whole line at a time, as it is made: the console's log lines (written at
    // once to the error stream) then fall between report lines, in the order both happened, when the
    // two streams share a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    CommandLine cl;
    try {
        cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CommandLineError& e) {
        std::cerr << "ballpark: " << e.what() << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLineUsage();
        return 0;
    }
    // --verbose is the environment's setting for this process, so every client context it makes and
    // the server programs it starts print their debug lines as well.
    if (cl.verbose) {
        setenv("BALLPARK_VERBOSE", "1", 1);
        engine::SetVerbose(true);
    }
    // The client runs in a context of its own, whose managers go in a known order as it ends; its
    // sound goes to the machine's device (SDL's "dummy" driver where there is none), opened once the
    // data folder is the run's.
    std::optional<engine::MixerOutput> mixer;
    int rc = 1;
    try {
        rc = RunClient(cl, std::cout, [&mixer]() -> engine::AudioOutput* { return &mixer.emplace(); });
    } catch (const engine::StopRequested&) {
        // The job ended at its next step and unwound: the databases closed, the server children
        // stopped and reaped, the window closed.
    }
    // A stop that a signal asked for ends the run with that signal's code, also one that came as
    // the run was ending.
    if (const int signal = engine::StopRequest::Signal(); signal != 0) {
        const engine::StopRequested stop(signal);
        std::cout.flush();
        std::cerr << "ballpark: stopped by " << stop.SignalName() << "\n";
        return stop.ExitCode();
    }
    return rc;
}
