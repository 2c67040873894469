#pragma once
// TBAETeam: one team in a match: its side, its runs and its runners.
// (Least form: what the card skills read; the team play work fills this class in place.)
#include <cstdint>

#include "foundation/Engine.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TEAM_TYPE.h"

namespace ballpark {

class TBAETeam {
public:
    TBAETeam() = default;
    explicit TBAETeam(TEAM_TYPE eTeamType) : m_eTeamType(eTeamType) {}
    virtual ~TBAETeam() = default;

    int32_t TOTAL_SCORE() const { return m_TotalScore; }
    void TOTAL_SCORE(int32_t value) { m_TotalScore = value; }
    TBAERunnerManager* ATTACK_RUNNER() { return &m_AttackRunner; }
    const TBAERunnerManager* ATTACK_RUNNER() const { return &m_AttackRunner; }
    // Runners on base, the batter not counted.
    int32_t CalcRunnerCountExceptBatter() const;

private:
    TEAM_TYPE m_eTeamType = TEAM_TYPE::eTM_AWAY;
    int32_t m_TotalScore = 0;
    TBAERunnerManager m_AttackRunner;
};

}  // namespace ballpark
