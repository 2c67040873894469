#pragma once
// TBE_BBPlayer: the timeline brain of a match player in engine mode; it addresses its messages by
// ROLE_INDEX. It keeps the role index, answers the reaction and run times from the play math, sets
// the runner state of an advance, and hands every request to its observer (BrainObserver) when one
// is attached. It builds no messages: requests change nothing else, and a steal answers false.

#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/THROW_TYPE.h"
#include "match/status/BrainObserver.h"
#include "match/timeline/TBE_MSG.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class TBAEPlayer;

class TBE_BBPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The position of the player's body; the origin without a player.
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return nullptr; }

    virtual void Destroy() {
        m_RoleIndex = 0;
        m_Player = nullptr;
        m_Observer = nullptr;
    }
    // Resets the brain for the next play.
    void ClearPrevData() {}

    int ROLE_INDEX() const { return m_RoleIndex; }
    void ROLE_INDEX(int value) { m_RoleIndex = value; }
    // The player whose brain this is (not owned); set when the player takes the brain.
    TBAEPlayer* PLAYER() const { return m_Player; }
    void PLAYER(TBAEPlayer* value) { m_Player = value; }

    // ---- umpire calls
    void CallStrike() { Note("CallStrike"); }
    void CallBall() { Note("CallBall"); }
    void CallHitByPitch() { Note("CallHitByPitch"); }

    // ---- timing
    // Outfielders their outfield reaction, an infielder standing on his base none, infielders
    // their infield reaction; the pitcher the defence rules' pitcher value.
    float GetReactionTime() const;
    // The player's run time for a distance (the rest of a pending move wait is not added).
    float CalcTimeToMove(float fDist) const;
    // The cover man's remaining time to his base.
    float CalcBaseManReachRemainTime() const;

    // ---- defence
    void DEFMoveStop() { Note("DEFMoveStop"); }
    // Cancels the fielder's pending messages and stops a running move.
    void DefInfielderStop() { Note("DefInfielderStop"); }
    void DEFFBManDefencePosition_Wait() { Note("DEFFBManDefencePosition_Wait"); }
    void DEFChangedRoleAndMoveStop() { Note("DEFChangedRoleAndMoveStop"); }
    void DefenderSlowMove(const Vector3& v3Target) { Note("DefenderSlowMove", v3Target); }
    void SendMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, float fDur, const Vector3& v3Start,
                         const Vector3& v3Target, PROCESS_ROLE ePRole) {
        Note("SendMoveMessage", eMsg, eNotify, roleIndex, fDur, v3Start, v3Target, ePRole);
    }
    void SendMotionMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, PROCESS_ROLE ePRole, float fDur,
                               const Vector3& v3Start, const Vector3& v3End, const Vector3& v3Target,
                               PLAYER_MOTION_TYPE ePMType) {
        Note("SendMotionMoveMessage", eMsg, eNotify, roleIndex, ePRole, fDur, v3Start, v3End, v3Target, ePMType);
    }
    // After that many seconds the throw is decided again.
    void DefNextThrowCalc(float fTime) { Note("DefNextThrowCalc", fTime); }

    // ---- throws and receptions
    void ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist) {
        Note("ThrowStartMessage", ePMType, eTarget, eType, fDist);
    }
    void ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                          float fWaitTime) {
        Note("ThrowWaitMessage", ePMType, eTarget, eType, fDist, fWaitTime);
    }
    void InitThrow2Player(SIPLAYER_ROLE eTarget) { Note("InitThrow2Player", eTarget); }
    void InitThrow2Player(DEFENSE_ROLE eTarget) { Note("InitThrow2Player", eTarget); }
    void RecvFinAction() { Note("RecvFinAction"); }
    void BaseTagStart(TBAEPlayer* tRunner) { Note("BaseTagStart", tRunner); }
    void RecvMovingThrow() { Note("RecvMovingThrow"); }

    // ---- runner
    void RunnerLeadShuffle() { Note("RunnerLeadShuffle"); }
    // Starts the armed steal at that time line; true when it started.
    bool ActiveStealBase(int tLine) {
        Note("ActiveStealBase", tLine);
        return false;
    }
    void NotifyHomeIn() { Note("NotifyHomeIn"); }
    void RunnerInningEnd() { Note("RunnerInningEnd"); }
    void ProcessOut() { Note("ProcessOut"); }
    void ProcessSafe() { Note("ProcessSafe"); }
    // Sets the runner state and queues the advance notice of that kind.
    void ProcessAdvance(TBE_MSG eMsg, RUNNER_STATE eRState);
    void FlyLeadTurnStart() { Note("FlyLeadTurnStart"); }
    void RetouchStart() { Note("RetouchStart"); }

    // The observer of the requests the brain receives; none unless one is attached. Destroy
    // detaches it.
    BrainObserver* OBSERVER() const { return m_Observer; }
    void OBSERVER(BrainObserver* value) { m_Observer = value; }

private:
    template <typename... Args>
    void Note(const char* name, const Args&... args) const {
        BrainObserver::Report(m_Observer, name, args...);
    }

    int m_RoleIndex = 0;
    TBAEPlayer* m_Player = nullptr;
    BrainObserver* m_Observer = nullptr;
};

}  // namespace ballpark
