#pragma once
// ITimelineBrain: a match player's timeline brain (engine mode) as the player sees it: the messages
// and notices his operations pass on to it while he plays in engine mode, the due messages and time
// lines it is stepped with, and the run times his play math reads. The timeline brain
// (TBE_BBPlayer), which is built on the players and the team, implements it; the player takes one
// from the match object cache, which hands out what the timeline layer registers.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/TBE_MSG.h"
#include "match/players/THROW_TYPE.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class TBAEPlayer;
class TBEMessage;

class ITimelineBrain : public TBAECacheObject {
public:
    // Binds the brain to the player and takes his field role as its slot.
    virtual void Initialize(TBAEPlayer* tPlayer) = 0;
    // Move command none, player and observer let go, rotation identity.
    virtual void Destroy() = 0;
    // Per play: the current message becomes eTMSG_CLEAR, move command none, advance flag false.
    virtual void ClearPrevData() = 0;
    virtual int ROLE_INDEX() const = 0;
    virtual void ROLE_INDEX(int value) = 0;
    // The player whose brain this is (not owned); set when the player takes the brain.
    virtual TBAEPlayer* PLAYER() const = 0;
    virtual void PLAYER(TBAEPlayer* value) = 0;
    virtual void Advance(bool value) = 0;

    // ---- messages
    // One due message: a notification (kinds above 147) goes to the notification handler and
    // leaves the current message; any other is copied into the current message and entered.
    virtual void ProcessMessage(TBEMessage* tMsg) = 0;
    // The player's first messages of a play at that time line, from his status.
    virtual void BuildMessage(int32_t tLine) = 0;
    // Places the player on his current move at that time line and sets his move time left; for a
    // current message that is no move, the time left is 0 and he stays where he is.
    virtual void UpdatePosition(int32_t time) = 0;

    // ---- umpire calls and notices
    // The call notice 500 ms after the time group being processed, and its play event.
    virtual void CallStrike() = 0;
    virtual void CallBall() = 0;
    virtual void CallHitByPitch() = 0;
    // The out notice (the batter's out when his state is eRRE_OUT_BATTER) and its play event.
    virtual void ProcessOut() = 0;
    // The safe notice and its play event.
    virtual void ProcessSafe() = 0;
    // Sets the runner state and queues the advance notice of that kind carrying it.
    virtual void ProcessAdvance(TBE_MSG eMsg, RUNNER_STATE eRState) = 0;
    // The home-in notice and its play event.
    virtual void NotifyHomeIn() = 0;
    virtual void RunnerLeadShuffle() = 0;
    // Turns a runner on a fly-ball lead (or on his base) back to his base.
    virtual void FlyLeadTurnStart() = 0;
    // The tag-up after a caught fly: back off the base and go.
    virtual void RetouchStart() = 0;
    // A runner waiting to steal starts his run at that time line; true when he did.
    virtual bool ActiveStealBase(int tLine) = 0;
    // A straight run, the batter's rounding run and a rounding run to the target, from where he is.
    virtual void BaseRun(const Vector3& v3Target) = 0;
    virtual void BaseRunRound(const Vector3& v3Target) = 0;
    // Whether the runner goes on past the base he is running to, decided at that time line (the
    // form without one decides at the recorder's current time line).
    virtual bool CalcRunnerAdvance2(int32_t tLine) = 0;
    virtual bool CalcRunnerAdvance2() = 0;
    // At the end of the half-inning a running runner stops where he is.
    virtual void RunnerInningEnd() = 0;
    // A jog to the target (with or without an end message) and a wait, at the current time line.
    virtual void DefenderSlowMove(const Vector3& v3Target) = 0;
    // The first baseman holding a runner steps off the bag during the pitcher's throw.
    virtual void DEFFBManDefencePosition_Wait() = 0;
    // Stops the fielder where his move has brought him, his pending messages cancelled.
    virtual void DEFMoveStop() = 0;
    // The same, only while he is on a run.
    virtual void DefInfielderStop() = 0;
    // The base man whose base another fielder has taken stops and gives up his role.
    virtual void DEFChangedRoleAndMoveStop() = 0;
    // Message builders for a fielder taking over a base; the slot may be another player's.
    virtual void SendMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, float fDur,
                                 const Vector3& v3Start, const Vector3& v3Target, PROCESS_ROLE ePRole) = 0;
    virtual void SendMotionMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, PROCESS_ROLE ePRole,
                                       float fDur, const Vector3& v3Start, const Vector3& v3End,
                                       const Vector3& v3Target, PLAYER_MOTION_TYPE ePMType) = 0;
    // The player's run time for a distance, plus the rest of a pending reaction wait.
    virtual float CalcTimeToMove(float fDist) const = 0;

    // ---- throws, receptions and tags
    virtual void ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType,
                                   float fDist) = 0;
    virtual void ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                                  float fWaitTime) = 0;
    // A throw to the fielder of that role (the receiver's move is stopped).
    virtual void InitThrow2Player(SIPLAYER_ROLE eTarget) = 0;
    virtual void InitThrow2Player(DEFENSE_ROLE eTarget) = 0;
    // The cover man runs to his base to take a fielder's moving throw.
    virtual void RecvMovingThrow() = 0;
    virtual void RecvFinAction() = 0;
    // After that many seconds the throw is decided again.
    virtual void DefNextThrowCalc(float fTime) = 0;
    virtual void BaseTagStart(TBAEPlayer* tRunner) = 0;
    // The cover man's remaining time to his base.
    virtual float CalcBaseManReachRemainTime() const = 0;

protected:
    ITimelineBrain() = default;
};

}  // namespace ballpark
