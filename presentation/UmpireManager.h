#pragma once
// The umpires, TINFO::UP_MANAGER().
// The umpires have no bodies: the crew keeps its calls, and a motion, a replayed umpire status or a
// clock step has no body to move, so it changes nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"
#include "match/timeline/IUmpireManager.h"

namespace ballpark {

class TBAETeam;

class UmpireManager : public IUmpireManager {
public:
    UmpireManager() = default;
    ~UmpireManager() override = default;

    // Nothing to set up before the umpires are built: always true.
    bool Initialize() { return true; }
    // The four umpires' bodies: there are none to build.
    void BuildUmpire() {}
    // The umpires start their runs after a batted ball, by the fielding team's play: no body runs.
    void ActiveUmpireRun(TBAETeam* /*tDefenseTeam*/) {}

    void PlayAnimation(UMPIRE_TYPE, int32_t) override {}
    void PlayAnimationForce(UMPIRE_TYPE, int32_t) override {}
    void PlaySubUmpireAnimation(int32_t) override {}
    // The call of the umpire in charge of the base, kept oldest first.
    void UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) override { m_Judges.emplace_back(bRole, eUJType); }
    const std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>>& JUDGES() const { return m_Judges; }
    void ShowMessage(const TBAStatus&) override {}
    void UpdatePlayer(float) override {}

private:
    std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>> m_Judges;
};

}  // namespace ballpark
