// The ballpark client, headless: builds the start-up scene, runs the frame loop and reports.
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "engine/audio/MixerOutput.h"

int main(int argc, char** argv) {
    using namespace ballpark::app;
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
    // The client runs in a context of its own, whose managers go in a known order as it ends; its
    // sound goes to the machine's device (SDL's "dummy" driver where there is none), opened once the
    // data folder is the run's.
    std::optional<engine::MixerOutput> mixer;
    return RunClient(cl, std::cout, [&mixer]() -> engine::AudioOutput* { return &mixer.emplace(); });
}
