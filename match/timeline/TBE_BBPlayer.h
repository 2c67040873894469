#pragma once
// TBE_BBPlayer: the timeline brain of a match player in engine mode. It reacts to the timed
// messages addressed to its slot (ROLE_INDEX) by scheduling the player's next messages, turns the
// player's status into his first messages of a play, places him on his current move at a given
// time line, and sends the umpire calls and the out, safe, advance and home-in notices with their
// play events.
//
// Every message it schedules is taken blank from the recorder's pool and stamped from one of three
// bases: the time line of the message being handled, the recorder's current time line, or the time
// line of the brain's current message; seconds become milliseconds x 1000 in float32, truncated.
//
// The sequences of the pitcher, catcher and batter, the runners, and the fielders' moves, catches,
// throws and receptions are not built yet: their message kinds only become the current message,
// and building one of their statuses or taking one of their notices throws NotBuilt naming it.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TBAECacheObject.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/TBEObject.h"
#include "match/players/THROW_TYPE.h"
#include "match/status/BrainObserver.h"
#include "match/timeline/TBEMessage.h"
#include "match/timeline/TBE_MSG.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class BehaviourExt;
class TBAEPlayer;

// A fielder's pending move command.
#define ENUM_TYPE MO_COMMAND
#define ENUM_BASE int32_t
#define ENUM_DEF "match/timeline/MO_COMMAND.def"
#include "engine/enum/EnumDefine.inc"

class TBE_BBPlayer : public TBAECacheObject, public TBEObject {
public:
    // The umpire's strike and ball calls follow the time group being processed by this much.
    static constexpr int32_t kCallDelay = 500;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The player's position (zero without a player).
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return nullptr; }

    // No slot, no player, the current message blank.
    TBE_BBPlayer();
    // Binds the brain to the player and takes his field role as its slot.
    void Initialize(TBAEPlayer* tPlayer);
    // Move command none, player and observer let go, rotation identity.
    virtual void Destroy();
    // Per play: the current message becomes eTMSG_CLEAR, move command none, advance flag false.
    void ClearPrevData();

    int ROLE_INDEX() const { return m_RoleIndex; }
    void ROLE_INDEX(int value) { m_RoleIndex = value; }
    // The player whose brain this is (not owned); set when the player takes the brain.
    TBAEPlayer* PLAYER() const { return m_tPlayer; }
    void PLAYER(TBAEPlayer* value) { m_tPlayer = value; }
    Vector3 Position() { return GetPosition(); }
    // The player's own flag: catcher, pitcher or an infielder.
    bool IS_INFIELDER() const;
    void Advance(bool value) { m_bAdance = value; }
    bool ADVANCE() const { return m_bAdance; }
    MO_COMMAND MOVE_COMMAND() const { return m_eMOCommand; }
    // The copy of the last message of a kind up to 147 the brain entered.
    const TBEMessage& NOW_MESSAGE() const { return m_NowMessage; }

    // ---- messages
    // One due message: a notification (kinds above 147) goes to the notification handler and
    // leaves the current message; any other is copied into the current message and entered.
    void ProcessMessage(TBEMessage* tMsg);
    // The player's first messages of a play at that time line, from his status.
    void BuildMessage(int32_t tLine);
    // Places the player on his current move at that time line and sets his move time left; for a
    // current message that is no move, the time left is 0 and he stays where he is.
    void UpdatePosition(int32_t time);
    void ClearPlayerStatus();
    void SetPosition(const Vector3& v3Pos);
    // Turns the player towards a point (not smoothed).
    void LookAt(const Vector3& v3Pos);
    // Applies the motion's reposition offset to the body; nothing when the motion has no row.
    void PlayerReposition(PLAYER_MOTION_TYPE ePMType);
    // Turns to the point, then applies the motion's reposition offset (none without a row).
    void PlayerLookReposition(const Vector3& v3Pos, PLAYER_MOTION_TYPE ePMType);

    // ---- umpire calls and notices
    // The call notice 500 ms after the time group being processed, and its play event.
    void CallStrike();
    void CallBall();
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
    // The home-in notice and its play event.
    void NotifyHomeIn();
    void RunnerInningEnd() { Note("RunnerInningEnd"); }
    // The out notice (the batter's out when his state is eRRE_OUT_BATTER) and its play event.
    void ProcessOut();
    // The safe notice and its play event.
    void ProcessSafe();
    // Sets the runner state and queues the advance notice of that kind carrying it.
    void ProcessAdvance(TBE_MSG eMsg, RUNNER_STATE eRState);
    void FlyLeadTurnStart() { Note("FlyLeadTurnStart"); }
    // The runner's base-run message to the point, straight or rounding.
    void BaseRun(const Vector3& v3Target) { Note("BaseRun", v3Target); }
    void BaseRunRound(const Vector3& v3Target) { Note("BaseRunRound", v3Target); }
    // The engine-mode advance decision at a time line: false (no advance) while the runners'
    // sequence is not built; the no-argument form asks at the recorder's current time line.
    bool CalcRunnerAdvance2(int32_t tLine) {
        Note("CalcRunnerAdvance2", static_cast<int>(tLine));
        return false;
    }
    bool CalcRunnerAdvance2();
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

    void OnNotifyMessage(TBEMessage& tMsg);
    void EnterMessage(const TBEMessage& tMsg);
    // A throw is announced: turn to it, stop a move, and schedule the reception.
    void ReceiveThrowNotice(const TBEMessage& tMsg);
    // A blank message from the pool at that time line: own slot, the player's notification.
    std::unique_ptr<TBEMessage> NewMessage(int32_t tLine, TBE_MSG eMsg, TBE_DATA_TYPE eDType, float fDur = 0.0f) const;
    static void Send(std::unique_ptr<TBEMessage> tMsg);
    // A notice without payload at the current time line plus the delay, and its play event on the
    // play manager given.
    void Notice(TBE_MSG eMsg, int32_t delay, PLAY_EVENT ePlayEvent, BehaviourExt* manager);
    [[noreturn]] void NotBuilt(const char* what, int32_t value) const;

    int32_t m_RoleIndex = TBEMessage::kNoSlot;
    TBAEPlayer* m_tPlayer = nullptr;
    Quaternion m_QRotate = Quaternion::identity();  // kept at identity; nothing reads it
    TBEMessage m_NowMessage;
    MO_COMMAND m_eMOCommand = MO_COMMAND::eMC_NONE;
    bool m_bAdance = false;
    BrainObserver* m_Observer = nullptr;
};

}  // namespace ballpark
