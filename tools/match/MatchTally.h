#pragma once
// MatchTally: what the league table takes from one match, gathered while it plays: the turn lines the
// mode finished (each turn that ended a plate appearance or a half-inning, and each in which the
// runners stole, were caught stealing or were picked off, with its counts and the turn's record
// summary), and, for a local match, its line score as the play state held it and what the stadium's
// score board showed against the lines.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/modes/TMatchPlayQRB9AIPlay.h"

namespace ballpark::tools {

struct MatchTally {
    uint32_t seed = 0;
    std::vector<PLATE_APPEARANCE_LINE> lines;
    // Each side's runs per inning as the play state held them after the first lineScoreLines turn
    // lines (the last ones it held before the match went on to its replay), away first; a local
    // match only (lineScoreHeld).
    std::array<std::vector<int32_t>, 2> lineScore;
    std::size_t lineScoreLines = 0;
    bool lineScoreHeld = false;
    // What the stadium's score board showed that the lines do not say (a local match; an online run
    // checks its board itself and fails on a disagreement).
    std::string boardDisagrees;
};

}  // namespace ballpark::tools
