// The ballpark client, headless: builds the start-up scene, runs the frame loop and reports.
#include <cstdio>
#include <iostream>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"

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
    const int rc = RunClient(cl, std::cout);
    // The managers go in a known order, before static destruction.
    ballpark::TINFO::Release();
    ballpark::R27_GLOBAL::Release();
    return rc;
}
