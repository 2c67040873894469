#pragma once
// TBAETeam: one team in a match: its side, its runs, its runners, its fielders and base cover men,
// the catch of the batted ball and the out tests of a throw.
// It holds what the player code reads and runs the out tests.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include "foundation/TEAM_TYPE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/BALL_RESULT.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/players/THROW_TYPE.h"
#include "match/team/DEFENCE_THROW_EVENT.h"
#include "match/team/DTEAM_RESULT.h"
#include "match/team/TBAEBasePlayerManager.h"
#include "match/team/TBAERunnerManager.h"
#include "tables/DEFENSE_ROLE.h"

namespace ballpark {

class TBAEPlayer;

class TBAETeam : public TBAECacheObject {
public:
    static constexpr int kFielderCount = 9;
    // Seconds: a throw beats a running cover man when it arrives this much after him.
    static constexpr float kCoverManLead = 0.1f;
    // Seconds: the runner and the cover man must differ by more than this for a waiting out.
    static constexpr float kWaitOutMargin = 1.0f;

    TBAETeam() = default;
    explicit TBAETeam(::ballpark::TEAM_TYPE eTeamType) : m_eTeamType(eTeamType) {}
    ~TBAETeam() override = default;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    ::ballpark::TEAM_TYPE TEAM_TYPE() const { return m_eTeamType; }
    // True while the team bats in the current half-inning; set by the play state.
    bool IS_ATTACK_TEAM() const { return m_bAttackTeam; }
    void IS_ATTACK_TEAM(bool value) { m_bAttackTeam = value; }
    int32_t TOTAL_SCORE() const { return m_TotalScore; }
    void TOTAL_SCORE(int32_t value) { m_TotalScore = value; }
    TBAERunnerManager* ATTACK_RUNNER() { return &m_AttackRunner; }
    const TBAERunnerManager* ATTACK_RUNNER() const { return &m_AttackRunner; }
    // The current pitcher and batter of the side (not owned); set by the play state.
    TBAEPlayer* CURR_PITCHER() const { return m_CurrPitcher; }
    void CURR_PITCHER(TBAEPlayer* value) { m_CurrPitcher = value; }
    TBAEPlayer* CURR_BATTER() const { return m_CurrBatter; }
    void CURR_BATTER(TBAEPlayer* value) { m_CurrBatter = value; }

    // The fielder in a position (none outside 0 to 8 or when unset); set by the line-up.
    TBAEPlayer* GetDefenceLineup(DEFENSE_ROLE eRole) const;
    void SetDefenceLineup(DEFENSE_ROLE eRole, TBAEPlayer* tPlayer);

    // The catch of the batted ball, as the catch search sets it: the point, the player (may be
    // none), his command, the ball's height there, and the clock times at which the ball and the
    // player reach it.
    const Vector3& CatchPosition() const { return m_v3CatchPosition; }
    void CatchPosition(const Vector3& value) { m_v3CatchPosition = value; }
    TBAEPlayer* CatchPlayer() const { return m_CatchPlayer; }
    void CatchPlayer(TBAEPlayer* value) { m_CatchPlayer = value; }
    ::ballpark::AI_COMMAND AICOMMAND() const { return m_eAICommand; }
    void AICOMMAND(::ballpark::AI_COMMAND value) { m_eAICommand = value; }
    float BALL_CATCH_Y() const { return m_fBallCatchY; }
    void BALL_CATCH_Y(float value) { m_fBallCatchY = value; }
    const Vector3& BALL_CATCH_POS() const { return m_v3CatchPosition; }
    float BALL_REACHTIME() const { return m_fBallReachTime; }
    void BALL_REACHTIME(float value) { m_fBallReachTime = value; }
    float PLAYER_REACHTIME() const { return m_fPlayerReachTime; }
    void PLAYER_REACHTIME(float value) { m_fPlayerReachTime = value; }
    // The ball's reach time for the fly, ground-catch and ground-trace commands; the player's
    // reach time for no command, the sliding catch and the position trace.
    float BallCatchTime() const;

    // The pitcher started a pick-off throw in this play.
    bool IsPickOff() const { return m_PitcherPickOff; }
    void IsPickOff(bool value) { m_PitcherPickOff = value; }
    ::ballpark::BALL_RESULT BallResult() const { return m_eBallResult; }
    void BallResult(::ballpark::BALL_RESULT value) { m_eBallResult = value; }
    DTEAM_RESULT DR_RESULT() const { return m_eDRResult; }
    void DR_RESULT(DTEAM_RESULT value) { m_eDRResult = value; }
    DEFENCE_THROW_EVENT DTHROW_EVENT() const { return m_DThrowEvent; }
    void DTHROW_EVENT(DEFENCE_THROW_EVENT value) { m_DThrowEvent = value; }
    // The last fielder who threw and the last one who received a throw.
    TBAEPlayer* LAST_THROWPLAYER() const { return m_LastThrowPlayer; }
    void LAST_THROWPLAYER(TBAEPlayer* value) { m_LastThrowPlayer = value; }
    TBAEPlayer* LAST_RECVPLAYER() const { return m_LastRecvPlayer; }
    void LAST_RECVPLAYER(TBAEPlayer* value) { m_LastRecvPlayer = value; }

    // The side's base cover men and relay man.
    TBAEBasePlayerManager* BASE_MANAGER() { return &m_BaseManager; }
    const TBAEBasePlayerManager* BASE_MANAGER() const { return &m_BaseManager; }
    // The fielder registered as relay man, or none.
    TBAEPlayer* GetRelayPlayer() const { return m_BaseManager.RELEAY_PLAYER(); }

    // Runners on base, the batter not counted.
    int32_t CalcRunnerCountExceptBatter() const;
    bool CheckAttackWaitUserControl() const { return false; }
    // The catcher, the pitcher and the infielders of the side stop their current move.
    void DEFInfielerStop();
    // Every outfielder of the side but the one with the ball stops his current move.
    void DEFOutFielderStop(TBAEPlayer* tBallHolder);
    void DefenceRunerBaseRunEvent() {}

    // ---- out tests of a throw by a fielder of this side to a base, against the attacking side's
    // runner bound for it. Every one answers false (and a plain throw type) when the throw time
    // cannot be computed.
    bool CalcPossible2Out(TBAEPlayer* tThrower, BASE_ROLE eBRole, THROW_TYPE& eType, float& fWaitTime,
                          PLAYER_MOTION_TYPE& eMotion) const;
    bool CalcPossible2OutwithMotion(TBAEPlayer* tThrower, BASE_ROLE eBRole, RUNNER_STATE eRState,
                                    PLAYER_MOTION_TYPE eMotion, float fMargin) const;
    bool CalcPossibleWaitOut(BASE_ROLE eBRole, RUNNER_STATE eRState) const;

    // The attacking side of the current match, or none outside a match.
    static TBAETeam* CurrentAttackTeam();

private:
    // The attacking side's runner manager of the current match, or none.
    static const TBAERunnerManager* AttackRunners();

    ::ballpark::TEAM_TYPE m_eTeamType = ::ballpark::TEAM_TYPE::eTM_AWAY;
    bool m_bAttackTeam = false;
    int32_t m_TotalScore = 0;
    TBAERunnerManager m_AttackRunner;
    TBAEBasePlayerManager m_BaseManager;
    TBAEPlayer* m_CurrPitcher = nullptr;
    TBAEPlayer* m_CurrBatter = nullptr;
    std::array<TBAEPlayer*, kFielderCount> m_DefenceLineup{};
    Vector3 m_v3CatchPosition = Vector3::zero();
    TBAEPlayer* m_CatchPlayer = nullptr;
    ::ballpark::AI_COMMAND m_eAICommand = ::ballpark::AI_COMMAND::eAC_NONE;
    float m_fBallCatchY = 0.0f;
    float m_fBallReachTime = 0.0f;
    float m_fPlayerReachTime = 0.0f;
    ::ballpark::BALL_RESULT m_eBallResult = ::ballpark::BALL_RESULT::eBR_NONE;
    bool m_PitcherPickOff = false;
    DTEAM_RESULT m_eDRResult = DTEAM_RESULT::eDR_NORMAL;
    DEFENCE_THROW_EVENT m_DThrowEvent = DEFENCE_THROW_EVENT::eDTE_NONE;
    TBAEPlayer* m_LastThrowPlayer = nullptr;
    TBAEPlayer* m_LastRecvPlayer = nullptr;
};

}  // namespace ballpark
