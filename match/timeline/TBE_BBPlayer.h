#pragma once
// TBE_BBPlayer: the timeline brain of a match player in engine mode. It reacts to the timed
// messages addressed to its slot (ROLE_INDEX) by scheduling the player's next messages, turns the
// player's status into his first messages of a play, places him on his current move at a given
// time line, and sends the umpire calls and the out, safe, advance and home-in notices with their
// play events. The player reaches it as his ITimelineBrain.
//
// Every message it schedules is taken blank from the recorder's pool and stamped from one of three
// bases: the time line of the message being handled, the recorder's current time line, or the time
// line of the brain's current message; seconds become milliseconds x 1000 in float32, truncated.
// No message is ever stamped before the time line being processed and no duration is negative: a
// step whose arithmetic would back-date a message (a catch motion longer than the time left to the
// ball, a run cut short) schedules it at the current time line with duration 0, so a play always
// moves forward and cannot turn round inside one pass.
//
// Its work is split by concept: the core (messages, statuses, notices, positions) in
// TBE_BBPlayer.cpp; the runners in TBE_BBPlayerRunner.cpp; the pitcher's, catcher's and batter's
// sequences in TBE_BBPlayerPitch.cpp; the fielders' reaction and movement in
// TBE_BBPlayerDefenseMove.cpp; catching in TBE_BBPlayerCatch.cpp; throws, receptions and tags in
// TBE_BBPlayerThrow.cpp. The message pairs X / X_END work alike throughout: entering X schedules
// X_END after X's duration with X's payload copied, and the work is done when X_END is entered.
#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/physics/TBEObject.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/ITimelineBrain.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/RUNNER_ADVANCE_TYPE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/SI_RESULT.h"
#include "match/players/TBEMessage.h"
#include "match/players/TBE_MSG.h"
#include "match/players/THROW_TYPE.h"
#include "match/status/BrainObserver.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class BBThrowBall;
class BehaviourExt;
class TBAEPlayer;
class TBAETeam;
class TBAERunnerManager;
class TBEMatchLink;
class TBE_Recorder;

// A fielder's pending move command.
#define ENUM_TYPE MO_COMMAND
#define ENUM_BASE int32_t
#define ENUM_DEF "match/timeline/MO_COMMAND.def"
#include "engine/enum/EnumDefine.inc"

class TBE_BBPlayer : public ITimelineBrain, public TBEObject {
public:
    // The umpire's strike and ball calls follow the time group being processed by this much.
    static constexpr int32_t kCallDelay = 500;
    // A runner's advance decision falls this far (metres, at even speed) short of his target.
    static constexpr float kAdvanceCalcDist = 6.2f;
    // A scoring runner waits this long on home plate before he jogs off.
    static constexpr float kHomeWaitTime = 2.5f;
    // The bend of a fielder's curved run: this share of the distance once he is turned 45 degrees
    // or more away from his target, less when nearer to facing it.
    static constexpr float kCurveBend = 0.3f;
    static constexpr float kCurveFullAngle = 45.0f;
    // The pitcher dodges a batted ball that passes nearer than this (metres) and no higher than the
    // dodge height; above the high-ball height the high dodge.
    static constexpr float kDodgeNearDist = 2.0f;
    static constexpr float kDodgeMaxHeight = 2.5f;
    static constexpr float kDodgeHighBall = 1.0f;
    // An infielder this near the catch point of a ground ball takes it as a line drive.
    static constexpr float kLineDriveDist = 2.2f;
    // A running fly catch this near the catch point turns into the standing catch motion.
    static constexpr float kFlyCatchNearDist = 1.0f;
    // A catch try that ends this near the ball's line misses running by, nearer than the next
    // sliding; from there on he only stops.
    static constexpr float kCatchTryRunByDist = 4.0f;
    static constexpr float kCatchTrySlideDist = 5.0f;
    // Seconds of wait below which a catch motion starts at once.
    static constexpr float kCatchWaitMin = 0.001f;
    // A fielder within this time (seconds) of his base when the ball is hit is already there.
    static constexpr float kBaseReachedTime = 0.01f;
    // A stopped outfielder waits this long before he jogs back.
    static constexpr float kStoppedWaitTime = 2.0f;
    // The first baseman's wait before he steps off the bag, and the point he steps toward.
    static constexpr float kFBManWaitTime = 0.3f;
    // The thrower waits this long after his short follow-through before he covers a base.
    static constexpr float kThrowFinWait = 0.3f;
    // The share of the follow-through played before the wait.
    static constexpr float kThrowFinShare = 0.15f;
    // A throw to a player is measured between the two at this height.
    static constexpr float kThrowHeight = 1.5f;
    // The share of his slide a runner heading home spends before his base-run end.
    static constexpr float kSlideShare = 0.58f;
    // The lead-return run takes this share of its motion.
    static constexpr float kLeadReturnShare = 0.3f;
    // The lead shuffle takes this share of its motion.
    static constexpr float kLeadShuffleShare = 0.9f;
    // The steal-start notice falls at this share of the throw or pick-off motion.
    static constexpr float kStealStartShare = 0.1666f;
    // The batter-ready notice falls this long before the throw.
    static constexpr float kBatterReadyLead = 0.2f;
    // The distance test of a runner's advance: the thrown ball is this far from its receiver.
    static constexpr float kAdvanceThrowDist = 30.0f;
    // An outfielder holding the ball farther than this from home plate lets a runner go on.
    static constexpr float kAdvanceHolderDist = 100.0f;
    // The aim of a pitch-out, an intentional ball and a pitch at the batter (zone units).
    static constexpr float kPitchOutX = 0.606f;
    static constexpr float kPitchOutY = 1.333f;
    // The practice-batting simulation that makes every automatic swing a hit.
    static constexpr int32_t kPracticeHitSimulation = 1004;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    // The player's position (zero without a player).
    Vector3 GetPosition() override;
    GameObject* GetBaseObject() override { return nullptr; }

    // No slot, no player, the current message blank.
    TBE_BBPlayer();
    // The timeline brain of a player as this brain; none for none or a player without one.
    static TBE_BBPlayer* Of(const TBAEPlayer* player);
    // Binds the brain to the player and takes his field role as its slot.
    void Initialize(TBAEPlayer* tPlayer) override;
    // Move command none, player and observer let go, rotation identity.
    void Destroy() override;
    // Per play: the current message becomes eTMSG_CLEAR, move command none, advance flag false.
    void ClearPrevData() override;

    int ROLE_INDEX() const override { return m_RoleIndex; }
    void ROLE_INDEX(int value) override { m_RoleIndex = value; }
    // The player whose brain this is (not owned); set when the player takes the brain.
    TBAEPlayer* PLAYER() const override { return m_tPlayer; }
    void PLAYER(TBAEPlayer* value) override { m_tPlayer = value; }
    Vector3 Position() { return GetPosition(); }
    // The player's own flag: catcher, pitcher or an infielder.
    bool IS_INFIELDER() const;
    void Advance(bool value) override { m_bAdance = value; }
    bool ADVANCE() const { return m_bAdance; }
    MO_COMMAND MOVE_COMMAND() const { return m_eMOCommand; }
    // The copy of the last message of a kind up to 147 the brain entered.
    const TBEMessage& NOW_MESSAGE() const { return m_NowMessage; }

    // ---- messages
    // One due message: a notification (kinds above 147) goes to the notification handler and
    // leaves the current message; any other is copied into the current message and entered.
    void ProcessMessage(TBEMessage* tMsg) override;
    // The player's first messages of a play at that time line, from his status.
    void BuildMessage(int32_t tLine) override;
    // Places the player on his current move at that time line and sets his move time left; for a
    // current message that is no move, the time left is 0 and he stays where he is.
    void UpdatePosition(int32_t time) override;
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
    void CallStrike() override;
    void CallBall() override;
    void CallHitByPitch() override { const Request request = Note("CallHitByPitch"); }
    // The out notice (the batter's out when his state is eRRE_OUT_BATTER) and its play event.
    void ProcessOut() override;
    // The safe notice and its play event.
    void ProcessSafe() override;
    // Sets the runner state and queues the advance notice of that kind carrying it.
    void ProcessAdvance(TBE_MSG eMsg, RUNNER_STATE eRState) override;
    // The home-in notice and its play event.
    void NotifyHomeIn() override;

    // ---- runners
    // Places a runner standing on a base at his lead: on his base facing the base behind him, then
    // the lead's reposition.
    void SetRunnerPosition();
    // The run-start motion and the runner leaves his base for the next one (first-move flag not read).
    void BaseRunStart(int32_t tLine, bool bFirstMove = false);
    // The same start as a lead on a fly ball, at the current time line.
    void FlyBallLeadStart();
    // From his lead back to his base.
    void LeadBackBaseStart();
    void RunnerLeadShuffle() override;
    // Turns a running runner back to the base he left.
    void BackBaseTurn();
    // Turns a runner on a fly-ball lead (or on his base) back to his base.
    void FlyLeadTurnStart() override;
    // The tag-up after a caught fly: back off the base and go.
    void RetouchStart() override;
    // A runner waiting to steal starts his run at that time line; true when he did.
    bool ActiveStealBase(int tLine) override;
    // A straight run, the batter's rounding run and a rounding run to the target, from where he is.
    void BaseRun(const Vector3& v3Target) override;
    void BatterRoundRun(const Vector3& v3Target);
    void BaseRunRound(const Vector3& v3Target) override;
    // Whether the runner goes on past the base he is running to, decided at that time line (the
    // form without one decides at the recorder's current time line).
    bool CalcRunnerAdvance2(int32_t tLine) override;
    bool CalcRunnerAdvance2() override;
    // The catch test of a runner's advance: eRAT_STOP when the catching fielder is an infielder or
    // the runner heads home, else the outfielder comparison.
    RUNNER_ADVANCE_TYPE CalcBallCatchProcess(TBAEPlayer* tCatchPlayer, float fDeltaTime);
    // The runner waits w seconds where he is (on home plate after scoring).
    void RunnerBaseWait(float fWaitTime);
    // The runner jogs to the target (off the field).
    void RunnerSlowRun(const Vector3& v3Target);
    // At the end of the half-inning a running runner stops where he is.
    void RunnerInningEnd() override;

    // ---- pitcher, catcher and batter
    // The batter's answer to the pitcher's throw: the pitch result, then the pitch's end at the
    // catcher or the batter's hit or bunt.
    void NotifyPitcherThrow(const TBEMessage& tMsg);
    // The automatic batter's pitch result for a league level (stored as the match's pitch result).
    SI_RESULT NotifyPitcherThrowByAI(uint32_t uLevel);
    // The pitcher's throw to the base of a pick-off status (3, 4, 5); any other value does nothing.
    void PitcherPickOff(int32_t ePStatus);

    // ---- fielders: reaction and movement
    // A fielder's reaction wait once the ball is in play (nothing for a base man already on his base).
    void DEFWaitForReaction(int32_t tLine);
    // The pitcher dodges a batted ball coming at him, or reacts.
    void DEFPithcerDodgeCalc(int32_t tLine);
    // A fielder starts his duty of the play by his process role.
    void DefenderMoveStart(int32_t tLine);
    // Seconds: an outfielder his outfield reaction, an infielder standing on his base none, another
    // infielder his infield reaction; the pitcher his throw's remainder plus the defence rules'
    // pitcher value.
    float GetReactionTime() const;
    void PitcherDodge(int32_t tLine, float fReachTime, float fY);
    // A run at full speed, blended to a stop, straight or curved.
    void DefenderBlendMove(int32_t tLine, const Vector3& v3Target);
    void DefenderBlendSplineMove(int32_t tLine, const Vector3& v3Target);
    // A jog to the target (with or without an end message) and a wait, at the current time line.
    void DefenderSlowMove(const Vector3& v3Target) override;
    void DefenderSlowTargetMove(const Vector3& v3Target);
    void DefenderWaitTime(float fDur);
    void DefenderDefWait(int32_t tLine);
    void CatcherStand(int32_t tLine);
    // The first baseman holding a runner steps off the bag during the pitcher's throw.
    void DEFFBManDefencePosition_Wait() override;
    void DEFFBManDefencePosition();
    // Stops the fielder where his move has brought him, his pending messages cancelled.
    void DEFMoveStop() override;
    // The same, only while he is on a run.
    void DefInfielderStop() override;
    // The base man whose base another fielder has taken stops and gives up his role.
    void DEFChangedRoleAndMoveStop() override;
    // Message builders for a fielder taking over a base; the slot may be another player's.
    void SendMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, float fDur, const Vector3& v3Start,
                         const Vector3& v3Target, PROCESS_ROLE ePRole) override;
    void SendMotionMoveMessage(TBE_MSG eMsg, NOTIFY_COMMAND eNotify, int roleIndex, PROCESS_ROLE ePRole, float fDur,
                               const Vector3& v3Start, const Vector3& v3End, const Vector3& v3Target,
                               PLAYER_MOTION_TYPE ePMType) override;
    // The player's run time for a distance, plus the rest of a pending reaction wait.
    float CalcTimeToMove(float fDist) const override;

    // ---- catching
    // The catch player's approach by the fielding team's catch command.
    void DefMoveStartCatchPlayer(int32_t tLine);
    void CatchPlayerFlyCatchStand(int32_t tLine, AI_COMMAND eAICommand);
    void CatchPlayerFlyCatchRun(int32_t tLine, AI_COMMAND eAICommand);
    void CatchPlayerMidGroundCatchRun(int32_t tLine, AI_COMMAND eAICommand);
    void CatchPlayerGroundTrace(int32_t tLine, AI_COMMAND eAICommand);
    void CatchPlayerPositionTrace(int32_t tLine, AI_COMMAND eAICommand);
    // The curved approach of an outfielder or a standing fly catch.
    void BuildOTFSplineMove(int32_t tLine, PLAYER_MOTION_TYPE ePMType, const Vector3& v3MyPos,
                            const Vector3& v3TargetPos, const Vector3& v3FinPos, float fDuration);
    // An infielder on his way tries to cut the ball off.
    void DefCatchTry(int32_t tLine);
    // The next assignment after a missed catch try.
    void DefCalcNextAI();
    // The follow-up motion of a catch.
    void DefCatchEndMotion(int32_t tLine, const Vector3& v3Pos, PLAYER_MOTION_TYPE ePMotion);

    // ---- throws, receptions and tags
    void ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist) override;
    void ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                          float fWaitTime) override;
    // A throw to the fielder of that role (the receiver's move is stopped).
    void InitThrow2Player(SIPLAYER_ROLE eTarget) override;
    void InitThrow2Player(DEFENSE_ROLE eTarget) override;
    // The catch player's throw to the cover man of a base.
    void InitThrow2BaseWithToss(BASE_ROLE eBRole);
    // The thrown ball's message of a release.
    void BuildTHrowBallMesage(const BBThrowBall& tBall);
    // The cover man runs to his base to take a fielder's moving throw.
    void RecvMovingThrow() override;
    void RecvFinAction() override;
    // After that many seconds the throw is decided again.
    void DefNextThrowCalc(float fTime) override;
    void BaseTagStart(TBAEPlayer* tRunner) override;
    // The cover man's remaining time to his base.
    float CalcBaseManReachRemainTime() const override;

    // The observer of the requests the brain receives; none unless one is attached. Destroy
    // detaches it.
    BrainObserver* OBSERVER() const { return m_Observer; }
    void OBSERVER(BrainObserver* value) { m_Observer = value; }

private:
    // A request being served: the observer hears of the outermost one only, not of the requests
    // the brain makes of itself while it serves one.
    class Request {
    public:
        explicit Request(int& depth) : m_Depth(depth) { ++m_Depth; }
        ~Request() { --m_Depth; }
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

    private:
        int& m_Depth;
    };
    template <typename... Args>
    [[nodiscard]] Request Note(const char* name, const Args&... args) const {
        if (m_RequestDepth == 0) BrainObserver::Report(m_Observer, name, args...);
        return Request(m_RequestDepth);
    }

    // ---- scheduling (TBE_BBPlayer.cpp)
    // Which notification a scheduled message carries.
    enum class Notify { ePlayer, eNone };
    // A blank message from the pool at that time line (never before the time line being
    // processed), of that duration (never below 0): own slot, the player's notification unless
    // eNone.
    std::unique_ptr<TBEMessage> NewMessage(int32_t tLine, TBE_MSG eMsg, TBE_DATA_TYPE eDType, float fDur = 0.0f,
                                           Notify eNotify = Notify::ePlayer) const;
    // Schedules a message without payload, or with one payload record.
    void SendNoBody(int32_t tLine, TBE_MSG eMsg, float fDur = 0.0f, Notify eNotify = Notify::ePlayer) const;
    template <TBERecord R>
    void SendData(int32_t tLine, TBE_MSG eMsg, float fDur, const R& data, Notify eNotify = Notify::ePlayer) const {
        std::unique_ptr<TBEMessage> msg = NewMessage(tLine, eMsg, TBEDataTypeOf<R>::value, fDur, eNotify);
        msg->D.Set(data);
        Send(std::move(msg));
    }
    // X_END of a pair: at X's time plus its duration, X's record copied.
    template <TBERecord R>
    void SendEnd(const TBEMessage& tMsg, TBE_MSG eEnd, Notify eNotify = Notify::ePlayer) const {
        SendData(Later(tMsg.tLine, tMsg.fDur), eEnd, 0.0f, tMsg.D.Get<R>(), eNotify);
    }
    void Send(std::unique_ptr<TBEMessage> tMsg) const;
    // The recorder of the player's match (the client's without one).
    TBE_Recorder& Recorder() const;
    // The running match, or none.
    TBEMatchLink* Match() const;
    // A time line moved by seconds: the whole milliseconds of the seconds added; or formed in
    // floating point (seconds x 1000 plus the base, then truncated).
    static int32_t Later(int32_t base, float fSeconds);
    static int32_t LaterF(int32_t base, float fSeconds);
    // The length of a motion for this player.
    float MotionTime(PLAYER_MOTION_TYPE ePMType) const;
    // The batter's slot, repaired to 9 when still unset.
    void CheckBatterSlot();
    // A play event to the match of the player's play state, handled at once (the simulation reads
    // what it changes); nothing outside a play state.
    void MatchEvent(PLAY_EVENT ePlayEvent, TBEObject* tbeObj) const;
    // The teams and the runner manager of the player's play state (none outside one).
    TBAETeam* DefenseTeam() const;
    TBAETeam* AttackTeam() const;
    TBAERunnerManager* AttackRunners() const;
    // Every fielder and then the batter and runners placed at that time line.
    void UpdateAllUserPosition(int32_t tLine) const;

    void OnNotifyMessage(TBEMessage& tMsg);
    void EnterMessage(const TBEMessage& tMsg);
    // A throw is announced: turn to it, stop a move, and schedule the reception.
    void ReceiveThrowNotice(const TBEMessage& tMsg);
    // A notice without payload at the current time line plus the delay, and its play event on the
    // play manager given.
    void Notice(TBE_MSG eMsg, int32_t delay, PLAY_EVENT ePlayEvent);

    // ---- runners (TBE_BBPlayerRunner.cpp)
    void OnEnterRunner(const TBEMessage& tMsg);
    void OnNotifyRunner(const TBEMessage& tMsg);
    void BuildRunnerMessage(PLAYER_STATUS eStatus, int32_t tLine);
    // Arrival at the base of a base run.
    void RunnerBaseRunEnd(const TBEMessage& tMsg);
    // The run-start messages of a base run, a fly-ball lead and a tag-up.
    void RunCast(int32_t tLine, TBE_MSG eMsg, const Vector3& v3From);
    // The runner leaves his base for the next one: the new running state and the registry.
    void LeaveBaseForNext();
    // A rounding run when the catch player is an outfielder and the state runs to second, third or
    // home, else a straight run.
    void RunToTarget(const Vector3& v3Target);
    void QueueBaseRun(TBE_MSG eMsg, const Vector3& v3Target);
    // The distance test of an advance decision.
    bool AdvanceDistanceTest(int32_t tLine, TBAEPlayer* tRecv) const;

    // ---- pitcher, catcher and batter (TBE_BBPlayerPitch.cpp)
    void OnEnterPitch(const TBEMessage& tMsg);
    void BuildPitchMessage(PLAYER_STATUS eStatus, int32_t tLine);
    void PitcherThrowStart(int32_t tLine);
    void PitcherPickOffStart(PLAYER_STATUS eStatus, int32_t tLine);
    void CatcherIntentionalWalkStand(int32_t tLine);
    void CatcherThrowEnd(const TBEMessage& tMsg);
    // The pitcher's throw motion: the stretch with a runner on base, else the windup.
    PLAYER_MOTION_TYPE PitcherThrowMotion() const;

    // ---- fielders' reaction and movement (TBE_BBPlayerDefenseMove.cpp)
    void OnEnterDefenseMove(const TBEMessage& tMsg);
    // A fielder's arrival at the end of a run.
    void DefenderMoveEnd(const TBEMessage& tMsg);
    // The move target of the player's process role.
    Vector3 DefenceMoveTarget();
    // A jog of that kind from where he is to the target.
    void Jog(TBE_MSG eMsg, const Vector3& v3Target);
    // Where the move has brought him and his pending messages cancelled.
    void StopWhereHeIs();
    // The side, span and bLeft of a curved run from the body toward the target over distance d.
    void CurveOf(const Vector3& v3Target, float fDist, float& fSpan, bool& bLeft) const;

    // ---- catching (TBE_BBPlayerCatch.cpp)
    void OnEnterCatch(const TBEMessage& tMsg);
    // The catch timing at the end of an approach.
    void CatchMotionMoveEnd(const TBEMessage& tMsg);
    // The ball is his: the destroy event, everybody placed, the throw decision.
    void TakeBallAndDecide(int32_t tLine);
    // The catch try's miss at the end of a ground try.
    void CatchTryGroundMiss(const TBEMessage& tMsg);

    // ---- throws, receptions and tags (TBE_BBPlayerThrow.cpp)
    void OnEnterThrow(const TBEMessage& tMsg);
    void ThrowToPlayer(SIPLAYER_ROLE eTarget);
    void OnEnterRecvTag(const TBEMessage& tMsg);
    void ThrowRelease(const TBEMessage& tMsg);
    void Reception(const TBEMessage& tMsg);
    void TagEnd(const TBEMessage& tMsg);

    int32_t m_RoleIndex = TBEMessage::kNoSlot;
    TBAEPlayer* m_tPlayer = nullptr;
    Quaternion m_QRotate = Quaternion::identity();  // kept at identity; nothing reads it
    TBEMessage m_NowMessage;
    MO_COMMAND m_eMOCommand = MO_COMMAND::eMC_NONE;
    bool m_bAdance = false;
    BrainObserver* m_Observer = nullptr;
    mutable int m_RequestDepth = 0;
};

}  // namespace ballpark
