#pragma once
// MatchOutlet: what the match framework and the match modes ask of the umpires, who live above them
// in the presentation. Each operation stands for the one of the umpire crew named beside it. The
// other services above the match have interfaces of their own (GameCameraOutlet, StadiumOutlet,
// CrowdOutlet, ScoreBoardOutlet, ResolutionOutlet, MatchUIOutlet, MatchServerOutlet,
// OnlineMatchOutlet, InGameUIOutlet, HitEffectOutlet, CommentaryOutlet, SoundOutlet).
//
// The registry hands out the client's outlet (TINFO::MATCH_OUTLET()), which reaches each service
// through its registry slot at every call and does nothing where the slot is empty.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"
#include "match/status/TBE_DATA.h"

namespace ballpark {

// The places the base umpires run to on a steal.
#define ENUM_TYPE UMPIRE_RUN_TARGET
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/UMPIRE_RUN_TARGET.def"
#include "engine/enum/EnumDefine.inc"

class IUmpireManager;
class TBAETeam;
class UmpireManager;

class MatchOutlet {
public:
    virtual ~MatchOutlet() = default;

    // A new umpire crew for a mode (UmpireManager: Initialize, then BuildUmpire); the mode owns it
    // and hands it back to DestroyUmpireManager. None where the client has no umpires.
    virtual UmpireManager* CreateUmpireManager() = 0;
    virtual void DestroyUmpireManager(UmpireManager* umpires) = 0;
    // UmpireManager.ActiveUmpireRun on the current match's umpires, with the fielding team.
    virtual void ActiveUmpireRun(TBAETeam* tDefenseTeam) = 0;

    // ---- a mode's umpire crew (the one CreateUmpireManager made; none does nothing)
    // The same crew as the timeline playback and the status replay drive it.
    virtual IUmpireManager* TimelineUmpires(UmpireManager* umpires) = 0;
    virtual void UpdateUmpires(UmpireManager* umpires) = 0;
    virtual void ResetUmpirePosition(UmpireManager* umpires) = 0;
    virtual void DirectorResetUmpirePosition(UmpireManager* umpires) = 0;
    virtual void UmpireReturnPosition(UmpireManager* umpires) = 0;
    virtual void ShowMainUmpire(UmpireManager* umpires, bool bShow) = 0;
    virtual void SetMainUmpirePosition(UmpireManager* umpires, const Vector3& v3Pos) = 0;
    // A clip on the plate umpire, on the three base umpires, or on one umpire; the plate umpire on
    // the last frame of a clip; the plate umpire turned to the pitcher for a practice pitch.
    virtual void MainUmpireMotion(UmpireManager* umpires, int32_t clip) = 0;
    virtual void SubUmpireMotion(UmpireManager* umpires, int32_t clip) = 0;
    virtual void UmpireMotion(UmpireManager* umpires, UMPIRE_TYPE eUType, int32_t clip) = 0;
    virtual void MainUmpireLastSample(UmpireManager* umpires, int32_t clip) = 0;
    virtual void MainUmpirePractice(UmpireManager* umpires) = 0;
    virtual void UmpireRunTo(UmpireManager* umpires, UMPIRE_TYPE eUType, UMPIRE_RUN_TARGET eTarget) = 0;
    virtual void UmpireJudge(UmpireManager* umpires, BASE_ROLE eBRole, UMPIRE_JUDGE_TYPE eJudge) = 0;
    virtual void UmpireCallHomeRun(UmpireManager* umpires) = 0;
    virtual void UmpireCallFoulBall(UmpireManager* umpires) = 0;
    virtual void UmpireCall2Base(UmpireManager* umpires) = 0;
    virtual void UmpirePrepare4Replay(UmpireManager* umpires) = 0;
    virtual void ClearUmpireReplay(UmpireManager* umpires) = 0;
};

}  // namespace ballpark
