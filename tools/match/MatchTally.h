#pragma once
// MatchTally: what the league table takes from one match, gathered while it plays: the turn lines the
// mode finished (each turn that ended a plate appearance or a half-inning, with its counts and the
// turn's record summary), the runner figures of the card records its turns made (RecordTap), and, for
// a local match, its line score as the play state held it and what the stadium's score board showed
// against the lines.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "match/framework/OnlineMatchOutlet.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"

namespace ballpark {
class TBAEPlayInfo;
}

namespace ballpark::tools {

// The runner figures of a batting side, from the card records of its turns.
struct RunnerRecords {
    int64_t steals = 0;
    int64_t outOnSteals = 0;  // runners put out while a steal was on, the picked-off ones among them
    int64_t pickOffs = 0;
    int64_t CaughtStealing() const { return outOnSteals - pickOffs; }
};

struct MatchTally {
    uint32_t seed = 0;
    std::vector<PLATE_APPEARANCE_LINE> lines;
    std::array<RunnerRecords, 2> runners{};  // by the batting side, away first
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

// The client's online-match outlet with the tool in between: every card record and achievement a
// turn makes goes on to the outlet it stands in for (the online match manager, as the registry hands
// it out), and the runner figures among them are counted for the side batting in the play state the
// turns are made on (the client's current match's unless another is named). Installed on a client
// (its context current) for the life of its match, and removed before the client ends.
class RecordTap : public OnlineMatchOutlet {
public:
    using PlayState = std::function<const TBAEPlayInfo*()>;
    explicit RecordTap(std::array<RunnerRecords, 2>& runners, PlayState play = CurrentMatchPlay)
        : m_Runners(runners), m_Play(std::move(play)) {}
    // The play state of the client's current match; none between matches.
    static const TBAEPlayInfo* CurrentMatchPlay();

    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override;
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) override;
    void ClearTurnRecord() override;
    void ClearVSTeamInfo() override;
    void SetRunnerLead(bool bOn, int32_t iValue) override;

private:
    std::array<RunnerRecords, 2>& m_Runners;
    PlayState m_Play;
};

}  // namespace ballpark::tools
