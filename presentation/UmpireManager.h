#pragma once
// The umpires: a mode's umpire crew (UmpireCrew), made by ClientUmpireCrewMaker, the registry's
// maker (TINFO::UMPIRE_MAKER()); the scene host also keeps one in TINFO::UP_MANAGER().
// The umpires have no bodies: a motion, a run, a place, a judgement, a replayed umpire status or a
// clock step has no body to move, so it changes nothing. What moves the match on is kept: the crew's
// own timer for its three play decisions (foul ball, home run, ground-rule double). A decision is
// queued with its duration; Update starts it on the match clock, and when it ends (its time is up, or
// a later decision takes its place) the crew raises the decision's state change on the play manager.
// A crew that leaves the match drops its queued and current decisions, raising nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Engine.h"
#include "match/framework/UmpireCrew.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/IUmpireManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"

namespace ballpark {

class TBAETeam;

class UmpireManager : public UmpireCrew {
public:
    UmpireManager() = default;
    ~UmpireManager() override = default;

    // Nothing to set up before the umpires are built: always true.
    bool Initialize() { return true; }
    // The four umpires' bodies: there are none to build.
    void BuildUmpire() {}

    // The foul-ball call: 1 s, or for a ball more than 60 degrees off centre the time to its first
    // impact (to its reach of that distance beyond 80 m); then ePE_UPIRE_CHANGE_FOULBALL_STATE.
    void UmpireCallFoulBall() override;
    // The home-run and ground-rule-double calls, at once: ePE_UPIRE_CHANGE_HOMERUN_STATE and
    // ePE_UPIRE_CHANGE_2BASERUN_STATE.
    void UmpireCallHomeRun() override;
    void UmpireCall2Base() override;
    // One action step: queued decisions start in queue order, each ending the one before it, and
    // the current one ends once the match clock reaches its end.
    void Update() override;

    void ActiveUmpireRun(TBAETeam* /*tDefenseTeam*/) override {}
    void UmpireRunTo(UMPIRE_TYPE /*eUType*/, UMPIRE_RUN_TARGET /*eTarget*/) override {}
    void ResetUmpirePosition() override {}
    void DirectorResetUmpirePosition() override {}
    void UmpireReturnPosition() override {}
    void ShowMainUmpire(bool /*bShow*/) override {}
    void SetMainUmpirePosition(const Vector3& /*v3Pos*/) override {}
    void MainUmpireLastSample(int32_t /*clip*/) override {}
    void MainUmpirePractice() override {}
    void UmpirePrepare4Replay() override {}
    void ClearUmpireReplay() override {}
    void PlayAnimation(UMPIRE_TYPE, int32_t) override {}
    void PlayAnimationForce(UMPIRE_TYPE, int32_t) override {}
    void PlaySubUmpireAnimation(int32_t) override {}
    void UmpireJudge(BASE_ROLE, UMPIRE_JUDGE_TYPE) override {}
    void ShowMessage(const TBAStatus&) override {}
    void UpdatePlayer(float) override {}

private:
    struct Decision {
        PLAY_EVENT eChange = PLAY_EVENT::ePE_NONE;
        float fDuration = 0.0f;
        float fEnd = 0.0f;
    };
    void EndDecision();

    std::vector<Decision> m_Queue;
    std::optional<Decision> m_Current;
};

// The client's maker of a mode's umpire crew: an umpire manager, initialized, its umpires built. It
// keeps nothing.
class ClientUmpireCrewMaker : public UmpireCrewMaker {
public:
    std::unique_ptr<UmpireCrew> MakeUmpireCrew() const override;
};

}  // namespace ballpark
