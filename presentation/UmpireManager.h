#pragma once
// The umpires, TINFO::UP_MANAGER().
// The umpires have no bodies: the crew keeps its calls.
#include <utility>
#include <vector>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "presentation/UMPIRE_JUDGE_TYPE.h"

namespace ballpark {

class TBAETeam;

class UmpireManager {
public:
    UmpireManager() = default;
    virtual ~UmpireManager() = default;

    // Nothing to set up before the umpires are built: always true.
    bool Initialize() { return true; }
    // The four umpires' bodies: there are none to build.
    void BuildUmpire() {}
    // The umpires start their runs after a batted ball, by the fielding team's play: no body runs.
    void ActiveUmpireRun(TBAETeam* /*tDefenseTeam*/) {}

    // The call of the umpire in charge of the base, kept oldest first.
    void UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) { m_Judges.emplace_back(bRole, eUJType); }
    const std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>>& JUDGES() const { return m_Judges; }

private:
    std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>> m_Judges;
};

}  // namespace ballpark
