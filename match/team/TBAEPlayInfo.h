#pragma once
// The play state of a match.
// It holds the match info, the two sides, the swing judgement and the out and skill bookkeeping the
// player code reads; it runs no half-innings, counts or scores.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TEAM_TYPE.h"
#include "match/physics/AimPlayState.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/physics/BATTER_SWING_TYPE.h"
#include "match/players/BATTER_SWING_JUDGMENT.h"
#include "match/players/PLAYER_OUT_TYPE.h"
#include "match/players/RUNNER_STATE.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

// The play state's counters.
#define ENUM_TYPE BALL_COUNT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/BALL_COUNT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// What a home score in the coming bottom half would be: none, breaking a tie, coming from behind.
#define ENUM_TYPE E_END_GAME_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/E_END_GAME_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TBAEPlayInfo : public AimPlayState {
public:
    TBAEPlayInfo() = default;
    ~TBAEPlayInfo() override = default;

    // AimPlayState: the user's team bats; the fielding side; the attacking team's current batter's
    // card; the settings' match level.
    bool IsMyTeamAttack() const override { return MY_TEAM() == ATTACK_TEAM(); }
    TEAM_TYPE DefenseTeamType() const override;
    const PlayerCard* CurrentBatterCard() const override;
    uint8_t MatchLevel() const override { return m_MatchInfo ? m_MatchInfo->m_MatchLv : 0; }

    void Initialize(bool bUseEngineCalc) { m_bUseEngineCalc = bUseEngineCalc; }
    // Stores the match info (borrowed) and copies the two team names.
    void SetMatchInfo(const MATCH_INFO* matchInfo);
    // Builds the side's match team from its data (borrowed).
    void CreateTeam(TEAM_TYPE eTeamType, const TBDTeam* team);

    bool USE_ENGINE_CALC() const { return m_bUseEngineCalc; }
    const MATCH_INFO* MINFO() const { return m_MatchInfo; }
    const TBDTeam* GetTeamData(TEAM_TYPE eTeamType) const;
    const std::string& GetTeamName(TEAM_TYPE eTeamType) const;

    // True when the timeline engine runs the match (engine mode).
    bool USE_TBE() const { return m_bUseEngineCalc; }
    // The current batter's counts and the outs of the half-inning.
    uint8_t STRIKE_COUNT() const { return static_cast<uint8_t>(Count(BALL_COUNT_TYPE::E_STRIKE)); }
    void STRIKE_COUNT(uint8_t value) { Count(BALL_COUNT_TYPE::E_STRIKE) = value; }
    uint8_t BALL_COUNT() const { return static_cast<uint8_t>(Count(BALL_COUNT_TYPE::E_BALL)); }
    void BALL_COUNT(uint8_t value) { Count(BALL_COUNT_TYPE::E_BALL) = value; }
    uint8_t OUT_COUNT() const { return static_cast<uint8_t>(Count(BALL_COUNT_TYPE::E_OUT)); }
    void OUT_COUNT(uint8_t value) { Count(BALL_COUNT_TYPE::E_OUT) = value; }
    void AddOutCount() { ++Count(BALL_COUNT_TYPE::E_OUT); }
    // Strike / ball + 1, pitches to the batter + 1, fouls in a row 0.
    void AddStrikeCount();
    void AddBallCount();
    // The counter of that type; 0 for a value outside 0 to 6.
    int32_t GetBallCount(BALL_COUNT_TYPE eType) const;
    // Two strikes and three balls.
    bool IsFullCount() const { return STRIKE_COUNT() == 2 && BALL_COUNT() == 3; }

    // The swing of the pitch in progress; a bunt or a sudden bunt is a bunt swing.
    BATTER_SWING_TYPE BSWING_TYPE() const { return m_eBatterSwing; }
    void BSWING_TYPE(BATTER_SWING_TYPE value) { m_eBatterSwing = value; }
    bool IsBuntSwing() const {
        return m_eBatterSwing == BATTER_SWING_TYPE::eBST_BUNT_SWING ||
               m_eBatterSwing == BATTER_SWING_TYPE::eBST_BUNT_SUDDEN_SWING;
    }
    // What a home score in the coming bottom half would be (set at the end of each top half).
    E_END_GAME_TYPE END_GAME_TYPE() const { return m_EndGameType; }
    void END_GAME_TYPE(E_END_GAME_TYPE value) { m_EndGameType = value; }
    // The half-inning counter: 0 for the top of the first, odd for bottom halves.
    int32_t CURR_INNING() const { return m_CurrInning; }
    // Also marks which side bats.
    void CURR_INNING(int32_t value);
    // The side's match team (none outside the two sides); the away team bats in top halves.
    TBAETeam* GetTeam(TEAM_TYPE eTeamType) const;
    TBAETeam* ATTACK_TEAM() const { return GetTeam(m_CurrInning % 2 == 0 ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME); }
    TBAETeam* DEFENSE_TEAM() const { return GetTeam(m_CurrInning % 2 == 0 ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY); }
    // The team of this device's user (the away side until set).
    TBAETeam* MY_TEAM() const { return GetTeam(m_eMyTeam); }
    void MY_TEAM(TEAM_TYPE value) { m_eMyTeam = value; }

    // The player credited with the last out and his role: a fly ball the fielding side's catch
    // player, a base out (out states 14 to 20) its last thrower, a batter out the current pitcher, a
    // bunt out the player himself as the batter; other types record nothing.
    void CalcLastPlayer(TBAEPlayer* tPlayer, PLAYER_OUT_TYPE ePOutType, RUNNER_STATE eRState);
    TBAEPlayer* LAST_OUT_PLAYER() const { return m_LastOutPlayer; }
    SIPLAYER_ROLE LAST_OUT_ROLE() const { return m_eLastOutRole; }
    // Checks whether the play is over once a player ends his action: it counts the checks and keeps the
    // last player, and sends no turn-end notice.
    void CalcTurnEndMessage(TBAEPlayer* tPlayer) {
        ++m_TurnEndChecks;
        m_TurnEndPlayer = tPlayer;
    }
    int TURN_END_CHECKS() const { return m_TurnEndChecks; }
    TBAEPlayer* TURN_END_PLAYER() const { return m_TurnEndPlayer; }

    // The batter's swing judgement and timing, written by the hit-range check.
    BATTER_SWING_JUDGMENT m_eBatterSwingJudg = BATTER_SWING_JUDGMENT::eBSJ_NONE;
    float m_SwingTiming = 0.0f;

    // The batter's swing mode of the current pitch.
    BATTER_SWING_MODE BSWING_MODE() const { return m_eSwingMode; }
    void BSWING_MODE(BATTER_SWING_MODE value) { m_eSwingMode = value; }
    // The queue of fired skill effects aimed at other players.
    void AddSkillEffect(const USED_SKILL_EFFECT_INFO& info) { m_SkillEffectList.push_back(info); }
    const std::vector<USED_SKILL_EFFECT_INFO>& SKILL_EFFECT_LIST() const { return m_SkillEffectList; }

private:
    int32_t& Count(BALL_COUNT_TYPE eType) { return m_BallCountList[static_cast<size_t>(eType)]; }
    int32_t Count(BALL_COUNT_TYPE eType) const { return m_BallCountList[static_cast<size_t>(eType)]; }

    std::array<int32_t, 7> m_BallCountList{};
    BATTER_SWING_TYPE m_eBatterSwing = BATTER_SWING_TYPE::eBST_NONE;
    E_END_GAME_TYPE m_EndGameType = E_END_GAME_TYPE::E_NONE;
    int32_t m_CurrInning = 0;
    BATTER_SWING_MODE m_eSwingMode = BATTER_SWING_MODE::eBST_NORMAL_SWING;
    std::array<std::unique_ptr<TBAETeam>, 2> m_Team{std::make_unique<TBAETeam>(TEAM_TYPE::eTM_AWAY),
                                                     std::make_unique<TBAETeam>(TEAM_TYPE::eTM_HOME)};
    std::vector<USED_SKILL_EFFECT_INFO> m_SkillEffectList;
    TEAM_TYPE m_eMyTeam = TEAM_TYPE::eTM_AWAY;
    TBAEPlayer* m_LastOutPlayer = nullptr;
    SIPLAYER_ROLE m_eLastOutRole = SIPLAYER_ROLE::eSR_NONE;
    int m_TurnEndChecks = 0;
    TBAEPlayer* m_TurnEndPlayer = nullptr;

    bool m_bUseEngineCalc = false;
    const MATCH_INFO* m_MatchInfo = nullptr;
    std::array<std::string, 2> m_TeamName;
    std::array<const TBDTeam*, 2> m_TeamData{};
};

}  // namespace ballpark
