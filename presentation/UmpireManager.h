#pragma once
// The umpires, TINFO::UP_MANAGER().
// The umpires have no bodies: the crew keeps its calls, and a motion, a replayed umpire status or a
// clock step has no body to move, so it changes nothing. What moves the match on is kept: the crew's
// own timer for its three play decisions (foul ball, home run, ground-rule double). A decision is
// queued with its duration; Update starts it on the match clock, and when it ends (its time is up, or
// a later decision takes its place) the crew raises the decision's state change on the play manager.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/IUmpireManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"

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

    // The foul-ball call: 1 s, or for a ball more than 60 degrees off centre the time to its first
    // impact (to its reach of that distance beyond 80 m); then ePE_UPIRE_CHANGE_FOULBALL_STATE.
    void UmpireCallFoulBall();
    // The home-run and ground-rule-double calls, at once: ePE_UPIRE_CHANGE_HOMERUN_STATE and
    // ePE_UPIRE_CHANGE_2BASERUN_STATE.
    void UmpireCallHomeRun();
    void UmpireCall2Base();
    // One action step: queued decisions start in queue order, each ending the one before it, and
    // the current one ends once the match clock reaches its end.
    void Update();
    // The crew leaves the match: queued and current decisions are dropped, raising nothing.
    void Destroy();

    void PlayAnimation(UMPIRE_TYPE, int32_t) override {}
    void PlayAnimationForce(UMPIRE_TYPE, int32_t) override {}
    void PlaySubUmpireAnimation(int32_t) override {}
    // The call of the umpire in charge of the base, kept oldest first.
    void UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) override { m_Judges.emplace_back(bRole, eUJType); }
    const std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>>& JUDGES() const { return m_Judges; }
    void ShowMessage(const TBAStatus&) override {}
    void UpdatePlayer(float) override {}

private:
    struct Decision {
        PLAY_EVENT eChange = PLAY_EVENT::ePE_NONE;
        float fDuration = 0.0f;
        float fEnd = 0.0f;
    };
    void EndDecision();

    std::vector<std::pair<BASE_ROLE, UMPIRE_JUDGE_TYPE>> m_Judges;
    std::vector<Decision> m_Queue;
    std::optional<Decision> m_Current;
};

}  // namespace ballpark
