#pragma once
// TMatchPlayQRB9RTPlayAI: the real-time match against a computer-controlled substitute that the
// battle server assigns when no human opponent is found (match-player types 4 and 5, first state
// eTPS_QRB9_RTPLAY_PREPARE). To the user it is the real-time match (TMatchPlayQRB9RTPlay): the same
// opening road with two director scenes, the top and bottom of the ninth and at most one extra
// inning. There is no peer: the battle server hosts only the load-ready exchange and the first
// game-start notice (5051 -> 5052, 5063), the per-turn report (5108), the game end (5109 or 5111 ->
// 5110 or 5112), the pings and the way back to the game channel (5152 -> 5153). Everything else is
// decided and simulated on this client, whichever side the user plays:
//
// - the director scene (one id in 1000..1028 for both halves) and the ninth's batting order (0..7)
//   are drawn here, from the match's random stream;
// - every turn is local (162 strategy, 163 throw position): the user's side is ready by its input
//   or at the table's time limits; the substitute's side (SubstituteSideAI, through QRB9_AI) decides
//   after a drawn thinking delay, in [2..3, strategy limit] and [1..2, throw limit] seconds; the
//   turn goes on when both are ready;
// - both sides' pitches (164 the user's, 165 the substitute's), swings and hits are played in action
//   mode on this client, with the hit time machine of the match against the computer; a normal
//   pitch does not tire the pitcher (a pitch-out does);
// - after every turn the turn's card records and achievements go to the server in one 5108. A
//   report made while the connection is down waits in a queue and goes out, in order and once,
//   when the connection is back (before the game-end report).
//
// A game-end notice whose status is not 0 ends the match uncounted: the end type stays local, no
// result is written, and the user is told. The defence order hit-by-pitch leads to the mode's own
// hit-by-pitch states. The swing-or-take decision of the substitute batter reads the league level,
// every other decision the AI level (the event league level times 3 in an event match).
//
// Files by concept: set-up, the state table, the opening and the packets here and in
// TMatchPlayQRB9RTPlayAI.cpp; the turns and the pitch (Turn); results and the turn report (Result);
// buttons, sticks, skip and emoticons (Input).
#include <cstdint>
#include <deque>
#include <vector>

#include "foundation/Engine.h"
#include "match/modes/SubstituteSideAI.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"

namespace ballpark {

class TMatchPlayQRB9RTPlayAI : public TMatchPlayQRB9RTPlay {
public:
    static constexpr int32_t kFirstSceneID = 1000;
    static constexpr int32_t kSceneIDEnd = 1029;   // the scene ids drawn: [1000, 1029)
    static constexpr int32_t kBattingOrderEnd = 8;  // the batting orders drawn: [0, 8)
    static constexpr const char* kSwingModeLog = "스윙모드 확인하세요!!";

    TMatchPlayQRB9RTPlayAI();
    ~TMatchPlayQRB9RTPlayAI() override;

    // ---- TMatchPlayer
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    // The 13 packets of the substitute's match; false for every other packet.
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;
    using TMatchPlayQRB9RTPlay::SendParameter;
    // The match director answers the result and whether a thrown ball exists; every other kind 0.
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;
    TMATCHPLAYER_STATE ModeState(TMATCHPLAYER_STATE eActionState) const override;
    TMATCHPLAYER_STATE UserStep(TMATCHPLAYER_STATE eState) const override;
    bool SubstituteLevels(uint8_t& aiLevel, uint8_t& leagueLevel) const override {
        aiLevel = m_SideAI.AI_LEVEL();
        leagueLevel = m_SideAI.LEAGUE_LEVEL();
        return true;
    }

    // ---- what the mode holds
    AIBATTER_TACTIC AI_TATIC() const { return m_SideAI.AIBATTER_TATIC(); }
    void AI_TATIC(AIBATTER_TACTIC eTactic) { m_SideAI.AIBATTER_TATIC(eTactic); }
    AIBATTER_BUNT_DIRECTION AI_BUNT_DIRECTION() const { return m_SideAI.AIBUNT_DIRECTION(); }
    void AI_BUNT_DIRECTION(AIBATTER_BUNT_DIRECTION eDirection) { m_SideAI.AIBUNT_DIRECTION(eDirection); }
    void SetAIReady(bool bReady) { m_bAIReady = bReady; }
    void SetIamReady(bool bReady) { m_bIamReady = bReady; }
    bool AI_READY() const { return m_bAIReady; }
    bool IAM_READY() const { return m_bIamReady; }
    bool USE_TURN_COUNT() const { return m_bUseTurnCount; }
    // The state time (seconds) at which the substitute becomes ready in the current turn.
    float AI_READY_TIME() const { return m_fAIReadyTime; }
    const SubstituteSideAI& SIDE_AI() const { return m_SideAI; }
    // How many turn reports went out, and how many wait for the connection.
    int32_t TURN_REPORTS_SENT() const { return m_TurnReportsSent; }
    std::size_t TURN_REPORTS_QUEUED() const { return m_TurnReports.size(); }

    // ---- the turn report
    // N_BSERVER_RTPLAYAI_TURN_RESULT of this turn's lists queued, then the queue sent while the
    // connection takes it.
    void REQ_BSERVER_RTPLAYAI_TURN_RESULT();

    // The substitute's decisions at their points of the flow (SubstituteSideAI at its levels).
    void CalcAIAttackStrategyTurn();
    void CalcAIDefenceStrategyTurn() override;
    void CalcAIDefenceThrowPos();
    void CalcAIAttackStrategyByThrowStart();
    void CalcAIAttackStrategyByThrow();

protected:
    // The pitch was built in the throw-position turn; the batter's timing is the substitute's own.
    void PrepareBatterForPitch(TBAEPlayer& /*tBatter*/, bool /*bMyAttack*/) override {}
    // The pitch ends on this client whichever side bats.
    void OnPitchArrived() override;
    // Every hit is played in action mode with the time machine.
    void HandOverHit() override;
    bool NormalPitchTiresPitcher() const override { return false; }
    // Either side's batter by the contact scale of his swing mode: the substitute's swing is its own
    // decision (SubstituteSideAI), not the action play's computer batter.
    bool CheckPlayerContactInSide(const Vector2& v2Contact, const Vector2& v2Ball) const override;
    // Judged by the swing type: a bunt or sudden bunt's swing, not a bunt-and-slash.
    bool FoulIsBunt() const override;

private:
    // ---- the opening (TMatchPlayQRB9RTPlayAI.cpp)
    void OnEnterAIPrepare();
    void OnEnterAIStart();
    void OnEnterTransitionInEnd(int32_t inning);
    void PrepareAIDirectorScene();
    void OnEnterScenePlayEnd();
    // The half of the ninth set up (101 and 102, and a skipped scene): the inning, the drawn batting
    // order (for both sides in the top, the home side's in the bottom) and the scene's end situation.
    void SetUpNinth(int32_t inning, bool bBothSides);
    void GameStartCommentary();
    void ApplyAIStateRule(TMATCHPLAYER_STATE eState);
    // ---- packets (TMatchPlayQRB9RTPlayAI.cpp)
    void ANS_RTPLAY_AI_ERROR();
    void NOTIFY_AI_GAME_END(bool bEvent);
    void ANS_AI_GAME_GIVEUP();

    // ---- turns and the pitch (TMatchPlayQRB9RTPlayAITurn.cpp)
    void OnEnterAITurnPrepare();
    void OnEnterAIStrategyTurn();
    void UpdateAIStrategyTurn();
    void OnEnterAIThrowPosTurn();
    void UpdateAIThrowPosTurn();
    void OnEnterMyThrowStart();
    void OnEnterAIThrowStart();
    void OnEnterAIThrow();
    void OnEnterAIPickOff(TMATCHPLAYER_STATE eState);
    void OnEnterAIHitDirectorReset();
    void UpdatePOutThrow();
    // A batter's contact event (either side's): the hit check in the flight, else a late miss.
    void OnAIBatterSwingEvent(bool bBunt);
    void OnAIPthrowUpdate();
    // A random float in [lo, hi] from the match's stream.
    float Draw(float lo, float hi) const;

    // ---- results (TMatchPlayQRB9RTPlayAIResult.cpp)
    void OnEnterAITurnResult();
    void FlushTurnReports();

    // ---- input (TMatchPlayQRB9RTPlayAIInput.cpp)
    // The user's side is ready in this turn (false when it already was).
    bool UserReady();
    void AIReleasePitStick();
    void AISwingByHitStick();
    void OnClickAISkip();
    void OnClickAIEmoticon(int32_t iButton);
    void OnClickBallType(int32_t iButton);

    SubstituteSideAI m_SideAI;
    bool m_bUseTurnCount = true;
    bool m_bIamReady = false;
    bool m_bAIReady = false;
    float m_fAIReadyTime = 0.0f;
    std::deque<std::vector<uint8_t>> m_TurnReports;
    int32_t m_TurnReportsSent = 0;
};

}  // namespace ballpark
