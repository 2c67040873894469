#pragma once
// UmpireManager: the four umpires of a match (the plate umpire and the first-, second- and
// third-base umpires, index = UMPIRE_TYPE) and the small vocabulary of calls the match modes use:
// places, judgements, runs after a batted ball and on a steal, the return at an inning's change and
// the umpires' statuses in a replay. A mode makes its crew with ClientUmpireCrewMaker, the
// registry's maker (TINFO::UMPIRE_MAKER()); the scene host also keeps one without umpires in
// TINFO::UP_MANAGER().
//
// The manager has a status queue of its own, the timer of three play decisions: the foul-ball, the
// home-run and the ground-rule-double call. When such a status ends (its time is up, or a later call
// takes its place) the manager raises the decision's state change on the play manager
// (TINFO::PMANAGER()). A crew that leaves the match drops its queued and current statuses, raising
// nothing.
//
//     auto umpires = ClientUmpireCrewMaker().MakeUmpireCrew(&play.CONTEXT());
//     umpires->UmpireCallHomeRun();
//     umpires->Update();  // ePE_UPIRE_CHANGE_HOMERUN_STATE is raised in this step
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/UmpireCrew.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/IUmpireManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"
#include "presentation/animation/Umpire.h"
#include "presentation/animation/UmpireStatusQueue.h"

namespace ballpark {

class TBAETeam;
class TBAEPlayInfo;

class UmpireManager : public UmpireCrew, public UmpireStatusQueue {
public:
    static constexpr int kUmpireCount = 4;
    // Seconds a foul ball is called after; the angle off centre and the first impact's distance
    // beyond which the call waits for the ball.
    static constexpr float kFoulCallSeconds = 1.0f;
    static constexpr float kFarFoulDegrees = 60.0f;
    static constexpr float kFarFoulMetres = 80.0f;

    // The umpires' statuses are timed on the clock of the context's match and recorded by its
    // recorder; none: the client's clock and no recording.
    explicit UmpireManager(const MatchContext* context = nullptr);
    ~UmpireManager() override;

    // Nothing to set up before the umpires are built: always true.
    bool Initialize() { return true; }
    // The four umpires in type order, each with its body, then at their places.
    void BuildUmpire();
    // The umpire of a type, or none (before BuildUmpire, after Destroy, or for another type).
    Umpire* GetUmpire(UMPIRE_TYPE eUType) const;
    Umpire* MAIN_UMPIRE() const { return GetUmpire(UMPIRE_TYPE::eUPT_MAIN); }
    Umpire* UMPIRE_1B() const { return GetUmpire(UMPIRE_TYPE::eUPT_1B); }
    Umpire* UMPIRE_2B() const { return GetUmpire(UMPIRE_TYPE::eUPT_2B); }
    Umpire* UMPIRE_3B() const { return GetUmpire(UMPIRE_TYPE::eUPT_3B); }

    // ---- places
    // Each umpire at its stand facing home plate; the plate umpire waits (CU_wait, forced), the base
    // umpires U_wait.
    void ResetPosition() override;
    // Statuses dropped, each umpire at its stand facing home plate, the plate umpire standing
    // (CU_stand) and the base umpires ready (U_ready), forced, the pose shown at once.
    void DirectorResetPosition() override;
    // The base umpires more than 1 m from their stands run back, the others wait (U_wait); the
    // plate umpire waits where he is.
    void UmpireReturnPosition() override;
    void SetPosition(UMPIRE_TYPE eUType, const Vector3& v3Pos);
    void SetActiveAllUmpire(bool bActive);
    void SetActiveSubUmpire(bool bActive);

    // ---- motions, judgements and runs
    void PlayAnimation(UMPIRE_TYPE eUType, int32_t eMotion) override;
    void PlayAnimationForce(UMPIRE_TYPE eUType, int32_t eMotion) override;
    void PlayerMotionStatus(UMPIRE_TYPE eUType, int32_t eMotion, bool bUseForce);
    void PlaySubUmpireAnimation(int32_t eMotion) override;
    void PlayAnimationAll(int32_t eMotion);
    // The umpire in charge of the base turns smoothly to it and plays the judgement's motion as a
    // motion status; a base or a judgement outside its enumeration changes nothing.
    void UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) override;
    // The plate umpire's strike-out call: the first form with three outs, the second before.
    void UmpireJudeStrikeOut(const TBAEPlayInfo& tplay_info);
    // The runs after a batted ball, by the fielding team's play and the runners on base.
    void ActiveUmpireRun(TBAETeam* dteam) override;
    void UmpireRun(UMPIRE_TYPE eUType, UMPIRE_TARGET eTarget) override;

    // ---- the three play decisions
    // 1 s, or for a ball more than 60 degrees off centre the time to its first impact (its reach
    // time for that distance beyond 80 m).
    void UmpireCallFoulBall() override;
    void UmpireCallHomeRun() override;
    void UmpireCall2Base() override;

    // ---- the plate umpire for the match modes
    void ShowMainUmpire(bool bShow) override;
    void SetMainUmpirePosition(const Vector3& v3Pos) override;
    void MainUmpireLastSample(int32_t clip) override;
    // For a practice pitch: he faces the pitcher from beside the plate and waits (U_wait).
    void MainUmpirePractice() override;

    // ---- replay
    // Each umpire records a position snapshot facing home plate.
    void DefencePrepare4Replay() override;
    // Each umpire queues the replay-clear marker.
    void UmpireClearReplay() override;
    // Every umpire's rotator's turn, in umpire order (an idle turn for an umpire without a body).
    std::vector<SmoothRotator::Turn> CurrentTurns() const override;
    void RestoreTurns(const std::vector<SmoothRotator::Turn>& turns) override;
    // Each umpire's statuses dropped; the manager's own with ClearStatusList.
    void ClearUmpireStatus();
    void ShowMessage(const TBAStatus& tStatus) override;
    // A crew call's status (type eUPT_CALL): kept as the manager's shown status, nothing else.
    void ShowMessageCall(const TBAStatus& tStatus);
    void UpdatePlayer(float fActionTime) override;

    // One action step: the manager's statuses, then each umpire in type order.
    void Update() override;
    // The umpires destroyed and their entries emptied, the shown status emptied, the statuses pooled.
    void Destroy();

private:
    void OnExitStatus(const TBAStatus& tStatus) override;
    void QueueCall(TBA_STATUS eStatus, float fDuration);
    // A new umpire of the type, built on its template, in the type's slot.
    void CreateUmpire(UMPIRE_TYPE eUType);
    void PlaceAtStands();
    template <class F>
    void ForEach(F&& each) const {
        for (const std::unique_ptr<Umpire>& umpire : m_UmpireList)
            if (umpire) each(*umpire);
    }

    std::array<std::unique_ptr<Umpire>, kUmpireCount> m_UmpireList;
};

// The client's maker of a mode's umpire crew: an umpire manager, initialized, its umpires built. It
// keeps nothing.
class ClientUmpireCrewMaker : public UmpireCrewMaker {
public:
    std::unique_ptr<UmpireCrew> MakeUmpireCrew(const MatchContext* context) const override;
};

}  // namespace ballpark
