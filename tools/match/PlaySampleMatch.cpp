// play_sample_match [--seed N] [--innings N] [--assets DIR]: plays a match between two sample teams
// of the data set under DIR (default "assets") with quick simulated at-bats and prints every turn
// result, count, score and change of half-inning. The same seed prints the same lines. A run that
// cannot go on prints what was played, then the reason, and exits 1.
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/text/Parse.h"
#include "tools/match/SampleMatch.h"

namespace {

int Usage() {
    std::cerr << "usage: play_sample_match [--seed N] [--innings N] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ballpark::tools::SampleMatchOptions options;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[i + 1];
        bool known = true;
        if (flag == "--seed")
            known = engine::TryParseUInt32(value, options.seed);
        else if (flag == "--innings")
            known = engine::TryParseByte(value, options.innings);
        else if (flag == "--assets")
            options.assets = value;
        else
            known = false;
        if (!known) return Usage();
    }
    std::ostringstream lines;
    try {
        ballpark::tools::PlaySampleMatch(options, lines);
    } catch (const std::exception& e) {
        std::cout << lines.str();
        std::cerr << "play_sample_match: " << e.what() << "\n";
        return 1;
    }
    std::cout << lines.str();
    return 0;
}
