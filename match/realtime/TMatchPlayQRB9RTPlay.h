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
// The play from the throw on (the pitch, swing and hit exchange and the turn-result agreement) is
// not built: entering one of those states throws a "not built" error, which the frame guard hands
// to the exception watcher.
//
// Each turn request arms the match watchdog. When it runs out the request goes out once more with
// the same bytes (the server answers a repeat with its notice); when it runs out again the watchdog
// reports match error 13 and the match ends with the time-out popup, never a wait for ever.
//
// Files by concept: set-up, states and the road here and in TMatchPlayQRB9RTPlay.cpp; the turn
// states and the sticks (Turn); the packet switch and the game end (Packet); buttons, values,
// emoticons, pings and commentary (Input).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TEAM_TYPE.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/realtime/RTPlayManager.h"

namespace ballpark {

enum class PACKET_TYPE : int32_t;
class PacketReader;
class RTPlayManager;

#define ENUM_TYPE E_RTPLAY_ERROR
#define ENUM_BASE uint8_t
#define ENUM_DEF "match/realtime/E_RTPLAY_ERROR.def"
#include "engine/enum/EnumDefine.inc"

class TMatchPlayQRB9RTPlay : public TMatchPlayQRB9AIPlay {
public:
    static constexpr uint32_t kFirstFormation = 100001;
    static constexpr uint32_t kLastFormation = 100005;
    static constexpr int32_t kFirstNinthInning = 16;
    static constexpr int32_t kSecondNinthInning = 17;
    // The wait of a scene that has played out before its completion is sent.
    static constexpr float kScenePlayEndWait = 3.0f;
    static constexpr float kReplayEndWait = 2.0f;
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
    // The play's events come with the pitch exchange: until it is built none is acted on (the
    // AI match's handling would push its own states).
    void OnPlayEvent(int32_t /*ePlayEvent*/, const std::any& /*tbeObj*/) override {}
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

protected:
    // The ground of the match level's grade row (SIMatchGradeTBL), 10000 without the row.
    uint32_t StadiumGround(const MATCH_INFO& matchInfo) const override;

private:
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
    // A state whose play comes with the pitch exchange: the "not built" error.
    [[noreturn]] static void ThrowNotBuilt(TMATCHPLAYER_STATE eState);
    static bool NotBuiltState(TMATCHPLAYER_STATE eState);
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
    // A request of the mode: unencrypted, only while the network client's connection check passes.
    static bool Send(PACKET_TYPE eType, const std::vector<uint8_t>& body);
    static std::vector<uint8_t> MatchIdBody();
    static RTPlayManager* RT();
    static void WatchSend(PACKET_TYPE eType);
    static void WatchRecv(const char* label);

    // ---- input (TMatchPlayQRB9RTPlayInput.cpp)
    TEAM_TYPE MyTeamType() const;

    BTC_TYPE m_eDefenceOrder = BTC_TYPE::eBTC_ACTION_PITCHING;
    Vector2 m_v2BatterPredict = Vector2::zero();
    float m_fSyncFixedTime = 0.0f;
    TEAM_TYPE m_PlayInfoMyTeamTypeBackup = static_cast<TEAM_TYPE>(-1);
    bool m_bGameEndPending = false;
};

}  // namespace ballpark
