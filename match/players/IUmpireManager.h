#pragma once
// IUmpireManager: the umpires of a match as the runners, the timeline playback and the status replay
// drive them: motions on one umpire or on the three base umpires, a base umpire's judgement (a
// runner's safe or out call), an umpire status of a replay (player key 100) and the per-frame step to
// the replay or playback clock. The umpire
// manager of the match presentation implements it; the running match answers for its own
// (TBEMatchLink::UP_MANAGER), and a replay is given the replayer's (TBAPlayer::UP_MANAGER).
#include <cstdint>

#include "foundation/Engine.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"

namespace ballpark {

class TBAStatus;
enum class UMPIRE_TYPE : int32_t;

class IUmpireManager {
public:
    // The umpire clips the playback asks for: the plate umpire's ready and stand, the base umpires'.
    static constexpr int32_t kCU_ready = 4000008;
    static constexpr int32_t kU_ready = 4000015;
    static constexpr int32_t kCU_stand = 4000019;
    static constexpr int32_t kU_stand = 4000021;

    virtual ~IUmpireManager() = default;

    // A motion (an umpire clip id) on one umpire; the forced form restarts a motion already playing.
    virtual void PlayAnimation(UMPIRE_TYPE eUType, int32_t ePMotion) = 0;
    virtual void PlayAnimationForce(UMPIRE_TYPE eUType, int32_t ePMotion) = 0;
    // A motion on the three base umpires.
    virtual void PlaySubUmpireAnimation(int32_t ePMotion) = 0;
    // The umpire in charge of the base turns to it and makes the call.
    virtual void UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) = 0;
    // An umpire status of a replay, for the umpire it names or the crew's call handler.
    virtual void ShowMessage(const TBAStatus& tStatus) = 0;
    // Every umpire to the clock, in seconds.
    virtual void UpdatePlayer(float fActionTime) = 0;
};

}  // namespace ballpark
