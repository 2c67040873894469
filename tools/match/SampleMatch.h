#pragma once
// A whole match between two sample teams of the shipped data set, played headless with the quick
// simulated at-bat of the rules of play: each plate appearance is one draw (an out swinging or
// looking, a hit, a walk or a hit batsman), the runners move as the draw says, and the rules of play
// turn it into a turn result, end the half-innings and the game. Every turn result, count, score and
// change of half-inning is written as one line; the same seed writes the same lines.
//
// The quick at-bat says only that the ball was hit, not where: a hit here is a single on which
// every runner takes one base. A walk or a hit batsman moves the forced runners only.
#include <cstdint>
#include <ostream>
#include <string>

namespace ballpark::tools {

struct SampleMatchOptions {
    std::uint32_t seed = 1;
    // The folder holding the sample data set (TBL/ with the text tables).
    std::string assets = "assets";
    // Innings the match is set to; 0 stands for nine.
    std::uint8_t innings = 9;
};

// Plays the match and writes its lines. std::runtime_error when the data set cannot be loaded or a
// side cannot be fielded; the lines written until then stand.
void PlaySampleMatch(const SampleMatchOptions& options, std::ostream& out);

}  // namespace ballpark::tools
