#pragma once
// ClientMatchOutlet: the match framework's outlet in the running client (TINFO::MATCH_OUTLET()). Each
// operation looks its service up in the registry at the call, so the outlet serves whatever scene
// runs, and does nothing where the slot is empty. The headless client's umpires have no bodies:
// their motions and places change nothing. The umpires' calls and their foul, home-run and
// ground-rule-double decisions go to the match's umpire crew.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "match/framework/MatchOutlet.h"

namespace ballpark {

class ClientMatchOutlet : public MatchOutlet {
public:
    UmpireManager* CreateUmpireManager() override;
    void DestroyUmpireManager(UmpireManager* umpires) override;
    void ActiveUmpireRun(TBAETeam* tDefenseTeam) override;

    IUmpireManager* TimelineUmpires(UmpireManager* umpires) override;
    void UpdateUmpires(UmpireManager* umpires) override;
    void ResetUmpirePosition(UmpireManager* /*umpires*/) override {}
    void DirectorResetUmpirePosition(UmpireManager* /*umpires*/) override {}
    void UmpireReturnPosition(UmpireManager* /*umpires*/) override {}
    void ShowMainUmpire(UmpireManager* /*umpires*/, bool /*bShow*/) override {}
    void SetMainUmpirePosition(UmpireManager* /*umpires*/, const Vector3& /*v3Pos*/) override {}
    void MainUmpireMotion(UmpireManager* umpires, int32_t clip) override;
    void SubUmpireMotion(UmpireManager* umpires, int32_t clip) override;
    void UmpireMotion(UmpireManager* umpires, UMPIRE_TYPE eUType, int32_t clip) override;
    void MainUmpireLastSample(UmpireManager* /*umpires*/, int32_t /*clip*/) override {}
    void MainUmpirePractice(UmpireManager* /*umpires*/) override {}
    void UmpireRunTo(UmpireManager* /*umpires*/, UMPIRE_TYPE /*eUType*/, UMPIRE_RUN_TARGET /*eTarget*/) override {}
    void UmpireJudge(UmpireManager* umpires, BASE_ROLE eBRole, UMPIRE_JUDGE_TYPE eJudge) override;
    void UmpireCallHomeRun(UmpireManager* umpires) override;
    void UmpireCallFoulBall(UmpireManager* umpires) override;
    void UmpireCall2Base(UmpireManager* umpires) override;
    void UmpirePrepare4Replay(UmpireManager* /*umpires*/) override {}
    void ClearUmpireReplay(UmpireManager* /*umpires*/) override {}
};

}  // namespace ballpark
