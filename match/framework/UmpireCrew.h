#pragma once
// UmpireCrew: the umpires of a match as the match framework and the modes drive them, above them in
// the presentation: the crew's action step and its three play decisions (a foul ball, a home run, a
// ground-rule double), which it raises as their state changes when they end; the runs after a
// batted ball and on a steal; their places; the plate umpire shown, moved, held on a clip's last
// frame or turned to a practice pitch; and the crew set for a replay. The playback drives the same
// crew through its side of it (IUmpireManager).
//
// A mode makes its crew with the registry's maker (TINFO::UMPIRE_MAKER()) and owns it; the crew
// leaves the match with it, raising nothing it had queued.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/players/IUmpireManager.h"
#include "match/players/SmoothRotator.h"

namespace ballpark {

// The places the base umpires run to (rows eOP_UMPIRE_1B_1 to eOP_UMPIRE_3B_2 of the field object
// position table, row = target + 8).
#define ENUM_TYPE UMPIRE_TARGET
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/UMPIRE_TARGET.def"
#include "engine/enum/EnumDefine.inc"

struct MatchContext;
class TBAETeam;

class UmpireCrew : public IUmpireManager {
public:
    ~UmpireCrew() override = default;

    // One action step: the crew's decisions start and end on the match clock.
    virtual void Update() = 0;
    // The foul-ball, home-run and ground-rule-double calls.
    virtual void UmpireCallFoulBall() = 0;
    virtual void UmpireCallHomeRun() = 0;
    virtual void UmpireCall2Base() = 0;
    // The umpires start their runs after a batted ball, by the fielding team's play.
    virtual void ActiveUmpireRun(TBAETeam* tDefenseTeam) = 0;
    // An umpire runs to a place (a base umpire on a steal).
    virtual void UmpireRun(UMPIRE_TYPE eUType, UMPIRE_TARGET eTarget) = 0;
    // The umpires back at their places: before a batter, after the director's reset, at an inning's
    // change.
    virtual void ResetPosition() = 0;
    virtual void DirectorResetPosition() = 0;
    virtual void UmpireReturnPosition() = 0;
    // The plate umpire shown or hidden, moved, held on the last frame of a clip, or turned to the
    // pitcher for a practice pitch.
    virtual void ShowMainUmpire(bool bShow) = 0;
    virtual void SetMainUmpirePosition(const Vector3& v3Pos) = 0;
    virtual void MainUmpireLastSample(int32_t clip) = 0;
    virtual void MainUmpirePractice() = 0;
    // The crew's places recorded for the replay of a pitch, and the replay's statuses ended.
    virtual void DefencePrepare4Replay() = 0;
    virtual void UmpireClearReplay() = 0;
    // The running smooth turns of the umpires' bodies, one per umpire in the crew's order (a hit's
    // rewind keeps them and puts them back, as it does the players'), and their return. A crew
    // without bodies has no turns to keep.
    virtual std::vector<SmoothRotator::Turn> CurrentTurns() const { return {}; }
    virtual void RestoreTurns(const std::vector<SmoothRotator::Turn>& /*turns*/) {}
};

// The maker of a mode's umpire crew.
class UmpireCrewMaker {
public:
    virtual ~UmpireCrewMaker() = default;
    // A new crew with its umpires built, timed and recorded for the match of the context (none: the
    // client's clock, no recording).
    virtual std::unique_ptr<UmpireCrew> MakeUmpireCrew(const MatchContext* context) const = 0;
};

}  // namespace ballpark
