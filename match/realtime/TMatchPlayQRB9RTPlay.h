#pragma once
// TMatchPlayQRB9RTPlay: the mode of a real-time match against another player through the battle
// server (match-player types 2 and 3, first state eTPS_QRB9_RTPLAY_PREPARE). Both players' clients
// run this mode on the same match; the server keeps them in step with notices that answer their
// readiness requests, relays each side's inputs and reports the official result.
//
// The players play the last inning: the top and bottom of the ninth (inning index 16 and 17), each
// opened by a director scene whose row sets the count, outs and runners before and after it, and the
// tenth (18 and 19) when the game is still even. The mode shares the action play of the match
// against the computer (TMatchPlayQRB9AIPlay) and runs states of its own:
// - the pre-game road: load ready (5051), the first scene id (5056 or 5058), the opening states by
//   their timers, the first scene, its completion (5061) and the start of the top of the ninth
//   (5063); after the top, 5064, the second scene id (5057), the second scene, 5062 and the start of
//   the bottom (5065);
// - per pitch, one turn in three phases: both ready (5066) -> strategy (5068: the batting side, A,
//   sends its leads, steals and swing mode, 5069; the fielding side, D, its ball type or order,
//   5072) -> aim (5074: D aims and releases, 5075) -> the pitch to both (5080);
// - the game end: the result reported (5109, 5111, 5143), the official result (5110, 5112, 5144,
//   5116, 5118, 5146) kept in the match info, then the replay;
// - input, the skip vote, emoticons, pings, formation and lead mirroring, and the packet switch.
//
// From the throw on, the pitch, swing and hit exchange: the pitch reaches both clients from the
// server; the batting client (A) alone judges the swing and the contact, launches the batted ball
// and tells the fielding client (D) what happened: a miss (5089), the end of an unhit pitch (5091),
// an action hit (a foul, home run or ground-rule double, 5087: the nine hit values and the clock,
// played live on both) or a simulated hit (5102: the hit values and the whole play as a message
// timeline, played back on both). D replays the batter's swing from the message and plays the
// announced result when its own swing reaches the ball. The shared action play of the match against
// the computer runs in this mode's own states (ModeState maps each action state to its copy here).
//
// A turn with a result ends with the turn-result agreement: both clients compute the turn result
// from their own play state; A sends its result with the play's records (5104) and D, in 149,
// checks it, takes it over where the two differ and reports a difference other than the points
// (5107). D waits in 149 under the match watchdog: when it runs out D goes on with its own result
// (the same simulation of the same inputs) and logs it.
//
// Each turn request arms the match watchdog. When it runs out the request goes out once more with
// the same bytes (the server answers a repeat with its notice); when it runs out again the watchdog
// reports match error 13 and the match ends with the time-out popup, never a wait for ever.
//
// Files by concept: set-up, states and the road here and in TMatchPlayQRB9RTPlay.cpp; the turn
// states and the sticks (Turn); the packet switch and the game end (Packet); buttons, values,
// emoticons, pings and commentary (Input).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TEAM_TYPE.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/realtime/RTPlayManager.h"

namespace ballpark {

enum class PACKET_TYPE : int32_t;
class PacketReader;
class RTPlayManager;

#define ENUM_TYPE E_RTPLAY_ERROR
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/E_RTPLAY_ERROR.def"
#include "engine/enum/EnumDefine.inc"

// On the fielding client, what the batting client's message of the current pitch announced.
#define ENUM_TYPE NETWORK_BATTER_RESULT
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/NETWORK_BATTER_RESULT.def"
#include "engine/enum/EnumDefine.inc"

// The batting client's decision of a swing.
#define ENUM_TYPE RTPLAY_HIT_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/RTPLAY_HIT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

struct RTPlayTurnAgreement;

class TMatchPlayQRB9RTPlay : public TMatchPlayQRB9AIPlay {
public:
    static constexpr uint32_t kFirstFormation = 100001;
    static constexpr uint32_t kLastFormation = 100005;
    static constexpr int32_t kFirstNinthInning = 16;
    static constexpr int32_t kSecondNinthInning = 17;
    // The wait of a scene that has played out before its completion is sent.
    static constexpr float kScenePlayEndWait = 3.0f;
    static constexpr float kReplayEndWait = 2.0f;
    // The match error a received turn result that cannot stand is reported with: the one of a
    // failed exchange with the opponent.
    static constexpr uint8_t kTurnResultMatchError = 13;
    static constexpr const char* kHitByPitchRefused = "몸에 맞는 공 작전은 대전에서 사용할 수 없습니다";

    TMatchPlayQRB9RTPlay();
    ~TMatchPlayQRB9RTPlay() override;

    // ---- TMatchPlayer
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void Destroy() override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    // The switch over the packets of the match; true for every packet it names.
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;

    // ---- what the mode holds
    BTC_TYPE DEFENCE_ORDER() const { return m_eDefenceOrder; }
    TEAM_TYPE MY_TEAM_TYPE_BACKUP() const { return m_PlayInfoMyTeamTypeBackup; }
    const Vector2& BATTER_PREDICT() const { return m_v2BatterPredict; }
    void SetSyncFixedTime(float fTime) { m_fSyncFixedTime = fTime; }
    float GetSyncFixedTime() const { return m_fSyncFixedTime; }
    // Whether the game-end report waits for the connection to come back.
    bool GAME_END_PENDING() const { return m_bGameEndPending; }
    NETWORK_BATTER_RESULT NET_BATTER_RESULT() const { return m_NetBatterResult; }
    // How many received turn results this client (as D) took over agreeing with its own, and how
    // many differed (reported with 5107).
    int32_t TURN_RESULTS_AGREED() const { return m_TurnResultsAgreed; }
    int32_t TURN_RESULTS_DIFFERED() const { return m_TurnResultsDiffered; }
    // The mode's copy of an action-play state (the turn result by the client's side: 148 on the
    // batting client, 149 on the fielding client).
    TMATCHPLAYER_STATE ModeState(TMATCHPLAYER_STATE eActionState) const override;
    // The user's input: the strategy turn stands for the action play's turn preparation (a ready,
    // or a pitch type), the aim turn for its aim, the pitch flight for its swing.
    TMATCHPLAYER_STATE UserStep(TMATCHPLAYER_STATE eState) const override;
    // The two clients play the same pitchers; no pitching change is agreed between them.
    bool ManagesPitchers() const override { return false; }

    // ---- the mode's decisions, as tables of cases
    // The order byte of the defence strategy request: 1 to 4 for the pick-offs and the pitch-out, 0
    // for a pitch and any other order.
    static uint8_t DefenceOrderByte(BTC_TYPE eOrder);
    // The commentary's direction class of a hit by its horizontal angle (five bands).
    static int32_t RTCommentaryDirectionClass(float fLRDegree);

    // ---- input and its requests
    void OnClickBTEmoticon(E_EMOTICON_TYPE eEmoticon);
    bool REQ_BSERVER_RTPLAY_SKIP();
    bool REQ_BSERVER_RTPLAY_CSPING();
    bool REQ_BSERVER_RTPLAY_CCPING();
    bool REQ_BSERVER_RTPLAY_MY_EMOTICON(uint8_t emoticon);
    bool REQ_BSERVER_RTPLAY_CHANGE_FORMATION(uint32_t formation);
    bool REQ_BSERVER_RTPLAY_RUNNER_LEAD(uint8_t value);
    void UpdateCommentary() override;

    // ---- the pitch exchange's notices (the batting client)
    bool NOTIFY_BSERVER_RTPLAY_AHIT();
    bool NOTIFY_BSERVER_RTPLAY_SHIM_HIT(BATTER_SWING_MODE eSwingMode);
    bool NOTIFY_BSERVER_RTPLAY_AHUTSWING();
    bool NOTIFY_BSERVER_RTPLAY_ATHROW_END();
    bool NOTIFY_BSERVER_RTPLAY_BUNT_CANCLE();
    bool NOTIFY_BSERVER_RTPLAY_SUDDEN_BUNT_START();
    // The turn result (the batting client) and the mismatch report (the fielding client).
    bool REQ_BSERVER_RTPLAY_TURN_RESULT();
    bool REQ_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH(const RTPlayTurnAgreement& agreed);

protected:
    // The ground of the match level's grade row (SIMatchGradeTBL), 10000 without the row.
    uint32_t StadiumGround(const MATCH_INFO& matchInfo) const override;

    // The steps below are shared with the match against a substitute (TMatchPlayQRB9RTPlayAI),
    // which plays both sides on this client and replaces the ones that wait for the peer.
    // ---- states (TMatchPlayQRB9RTPlay.cpp)
    void UpdateRTAction(TMATCHPLAYER_STATE eState);
    void ApplyRTStateRule(TMATCHPLAYER_STATE eState);
    void OnEnterPrepare();
    void OnEnterStartPrepare();
    void OnEnterStart();
    void OnEnterFirstTransitionInEnd();
    // The scene of the current scene id made ready on the play state (entering 95, and on the
    // second scene id); with bHideTrack the pitch track's aim objects are hidden as well.
    void PrepareDirectorScene(bool bHideTrack);
    void OnEnterSecondTransitionIn();
    void OnEnterSecondTransitionInEnd();
    void OnEnterRTPitcherApp();
    void OnEnterRTBatterApp();
    void OnEnterRTCheckTurn();
    void OnEnter10InningSetting();
    void OnEnterGameEndReady();
    void OnEnterGameEnd();
    // The in-game start notices (5063, 5065) for the half-inning index.
    void StartHalfInning(int32_t inning, bool bDropQueued);
    void HideTrackAim() const;

    // ---- turns (TMatchPlayQRB9RTPlayTurn.cpp)
    void OnEnterRTTurnPrepare();
    void OnEnterStrategyTurn();
    void UpdateStrategyTurn();
    void OnEnterAttackTurnComplete();
    void OnEnterDefenceTurnComplete();
    void OnEnterThrowPosTurn();
    void UpdateThrowPosTurn();
    void OnEnterThrowPosWait();
    void OnEnterThrowPosTurnComplete();
    void RTReleasePitStick();
    void SwingByHitStick();
    // The strategy limit of the table (row eAR_STRATEGY_TIME or eAR_THROWPOS_TIME).
    static float AdjustRule(bool bStrategy);
    // The turn request sent and kept for the watchdog's resend.
    bool SendTurnRequest(PACKET_TYPE eType, const std::vector<uint8_t>& body);

    // ---- the pitch, swing and hit (TMatchPlayQRB9RTPlayPitch.cpp)
    // The entry and the per-frame rule of the states from the pick-offs to the foul ball; false
    // for a state that is none of them.
    bool OnEnterPlayState(TMATCHPLAYER_STATE eState);
    bool UpdatePlayState(TMATCHPLAYER_STATE eState);
    void OnEnterRTThrowStart();
    void OnEnterRTThrow();
    void OnEnterRTThrowEnd();
    void OnEnterRTPickOff(TMATCHPLAYER_STATE eState);
    void OnEnterRTThrowEndStealBase();
    void OnEnterRTHitDirectorReset();
    void OnEnterSimHitDirectorReset();
    void OnEnterRTHomeRun1();
    void DecideComputerBatter(float /*fPitchTime*/) override {}
    void PrepareBatterForPitch(TBAEPlayer& tBatter, bool bMyAttack) override;
    // The batting client ends the pitch; the fielding client waits for its throw end, and plays a
    // received swing that found the ball already arrived at once.
    void OnPitchArrived() override;
    // The pitch record comes from the server's notice: nothing is computed here.
    void CalcPitch(TBAEPlayInfo& /*play*/, const Vector2& /*v2Aim*/, PLAYER_MOTION_TYPE /*eMotion*/, bool /*bMyAttack*/) override {}
    // The swing's contact event: on the batting client the contact decision and its message, on
    // the fielding client the announced result.
    void OnBatterSwingEvent(bool bBunt);
    void HandOverHit() override;
    void ProcessBatterHutSwingRecv();
    void ProcessBatterHitFromRecv(bool bSim);
    // The fielding client's places of the fielders and runners on each frame of the pitch's flight,
    // by the match clock: the batting client's hit reaches this client a frame or more after its
    // contact, so the live play after a received hit starts from the places this client's players
    // had at the batting client's contact clock, not from where this client's later frames moved them.
    void KeepPitchPlaces();
    void RestorePitchPlaces(float fClock);
    // A received swing started: a bunt contact in a bunt mode, else a swing at the point.
    void StartRecvSwing(const Vector3& v3Point);
    // The state of a turn's end by the side: 148 on the batting client, 149 on the fielding client.
    TMATCHPLAYER_STATE TurnResultState() const;
    void FixedFrame50() const;

    // ---- results and the agreement (TMatchPlayQRB9RTPlayResult.cpp)
    void OnEnterRTTurnResult();
    void OnEnterTurnResultWait();
    // Steps 1 to 4 of both turn results: the records, the pitcher-change mark, the balls, the turn
    // result of this client's play state.
    void CalcOwnTurnResult();
    // The turn result applied: the next state, and the plate appearance stored (with
    // bStoreNextBall also a pitch that ends nothing).
    void ApplyRTTurnResult(bool bStoreNextBall = true);
    // The turn's record and achievement lists as the turn reports carry them: a byte count then
    // the entries, at most 255 of each.
    static void WriteTurnLists(engine::BinaryWriter& bw, const RTPlayManager& rt);
    void ApplyTurnRecord();
    // The received result checked and taken over (once per turn), then the next state.
    void ProcessRecvTurnResult();
    // Why a received result cannot be taken over against this turn (empty when it can).
    std::string CheckRecvTurnResult() const;
    // The fielding client's own result when the batting client's never came (the watchdog).
    void GoOnWithOwnResult();
    void OnEnterRTGetPoint();

    // ---- the pitch exchange's readers (TMatchPlayQRB9RTPlayExchange.cpp)
    void DELIVERY_BSERVER_RTPLAY_AHIT(PacketReader& r);
    void DELIVERY_BSERVER_RTPLAY_SIM_HIT(PacketReader& r);
    void DELIVERY_BSERVER_RTPLAY_AHUTSWING(PacketReader& r);
    void DELIVERY_BSERVER_RTPLAY_ATHROW_END(PacketReader& r);
    void DELIVERY_BSERVER_RTPLAY_BUNT_CANCEL();
    void DELIVERY_BSERVER_RTPLAY_SUDDEN_BUNT_START();
    void DELIVERY_BSERVER_RTPLAY_CHECK_SWING();
    // A message of the batting client's pitch: kept while this (fielding) client's pitch is not yet
    // in flight, else read now; the kept ones are read when it flies.
    void OnPitchDelivery(PACKET_TYPE ePacketType);
    void DeliverHeldPitchMessages();
    void DeliverPitchMessage(PACKET_TYPE ePacketType, PacketReader& r);
    // A hit message that could not be read: the play ends by the turn-result agreement.
    void RefuseHit(const std::string& why);

    // ---- packets (TMatchPlayQRB9RTPlayPacket.cpp)
    void ANS_RTPLAY_ERROR();
    void NOTIFY_DIRECTOR_UID(PACKET_TYPE ePacketType);
    void NOTIFY_DIRECTOR_UID_LOST();
    void NOTIFY_SKIP();
    void NOTIFY_ATTACK_TURN_COMPLETE();
    void NOTIFY_PICKOFF_TURN_START();
    void NOTIFY_THROWBALL_TURN_START();
    void NOTIFY_TURN_RESULT();
    void NOTIFY_CHANGE_FORMATION();
    void NOTIFY_RUNNER_LEAD();
    void NOTIFY_MY_EMOTICON();
    void NOTIFY_GAME_END(PACKET_TYPE ePacketType);
    void ANS_LOST_GAMEEND(PACKET_TYPE ePacketType);
    void ANS_GAME_GIVEUP(bool bFriend);
    void NOTIFY_GAME_GIVEUP();
    void ANS_REMATCH_REQUEST();
    void NOTIFY_REMATCH_START();
    void Q_CCPING_REP();
    // The official result of a normal or lost end: the account's points and balls, its league change
    // and match grade, the reward package and the win ball.
    void ApplyOfficialEnd(PLAY_END_TYPE eEnd, uint8_t result);
    void ApplyAccountPoints(uint32_t points, uint32_t balls);
    // The rest of a won or lost end's body: points, balls and the reward package, then applied with
    // the end type and result.
    void ApplyOfficialPoints(PLAY_END_TYPE eEnd, uint8_t result, PacketReader& r);
    void SetGameEnd(PLAY_END_TYPE eEnd, uint8_t result);
    void EndGame();
    void ReportGameEnd();
    // A request of the mode, unencrypted: out now while the network client's connection check
    // passes, else not at all. While the battle connection is being got back, though, the match's
    // own messages (all but the pings and emoticons, which only mean something at once) wait for
    // the reconnection (NetworkClient::KeepUntilResumed) and count as sent: the other side or the
    // room waits for them, and would wait for ever. `sent` runs once the request went out, now or
    // after the reconnection (the watchdog is armed then, the reconnection having cleared it).
    static bool Send(PACKET_TYPE eType, const std::vector<uint8_t>& body, std::function<void()> sent = {});
    static std::vector<uint8_t> MatchIdBody();
    static RTPlayManager* RT();
    static void WatchSend(PACKET_TYPE eType);
    static void WatchRecv(const char* label);

    // ---- input (TMatchPlayQRB9RTPlayInput.cpp)
    TEAM_TYPE MyTeamType() const;
    // The camera toggle's view: the batter camera, or the pitcher camera with the catcher and the
    // plate umpire shown.
    void ToggleCamera(bool bBatterCamera);

    BTC_TYPE m_eDefenceOrder = BTC_TYPE::eBTC_ACTION_PITCHING;
    Vector2 m_v2BatterPredict = Vector2::zero();
    float m_fSyncFixedTime = 0.0f;
    TEAM_TYPE m_PlayInfoMyTeamTypeBackup = static_cast<TEAM_TYPE>(-1);
    bool m_bGameEndPending = false;
    NETWORK_BATTER_RESULT m_NetBatterResult = NETWORK_BATTER_RESULT::eNBR_NONE;
    RTPLAY_HIT_TYPE m_eHitType = RTPLAY_HIT_TYPE::eRHT_NONE;  // the batting client's last contact decision
    bool m_bBuntContact = false;                              // the contact in decision is a bunt's
    bool m_bPitchArrived = false;                             // this pitch's ball has reached the catcher
    struct PitchPlaces {
        float m_fClock = 0.0f;
        std::vector<std::pair<TBAEPlayer*, Vector3>> m_Places;
    };
    std::vector<PitchPlaces> m_PitchPlaces;                   // on the fielding client, a pitch's frames
    bool m_bRecvSwingPlayed = false;                          // the received swing of this pitch was played
    bool m_bHomeRunCalled = false;                            // the umpires called this play's home run
    std::vector<std::pair<PACKET_TYPE, std::vector<uint8_t>>> m_HeldDeliveries;
    bool m_bTurnResultAdopted = false;                        // the received result of this turn was taken
    int32_t m_TurnResultsAgreed = 0;
    int32_t m_TurnResultsDiffered = 0;
};

}  // namespace ballpark
