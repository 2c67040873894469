// The skill checks of a team's players on the field at the three moments of a pitch.
#include "foundation/R27_GLOBAL.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

// The three bases that can hold a runner, shared by the reset and the attackers' check so both
// cover the same players.
constexpr RUNNER_TYPE kBaseRunner[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE,
                                        RUNNER_TYPE::eRT_3ST_BASE};

// The release grade of the pitch in progress, which every skill check is given.
PITCHER_RELEASE PitchRelease(const MatchContext* context) {
    // Without match parameters the grade falls back to ePR_NONE, so the skill checks still run.
    const TBParameter* param = MatchContext::PARAMS(context);
    return param ? param->PITCH_RELEASE() : PITCHER_RELEASE::ePR_NONE;
}

}  // namespace

void TBAETeam::ResetSkillStat() {
    // The side at bat resets its batter and base runners; the other side resets its fielders. The
    // flag must therefore already be right for the coming play when this is called.
    if (m_bAttackTeam) {
        if (TBAEPlayer* batter = CURR_BATTER(); batter && batter->PLAYER_CARD())
            batter->PLAYER_CARD()->ResetSkillStatAll();
        for (RUNNER_TYPE type : kBaseRunner)
            if (PlayerCard* card = m_RunnerManager.GetRunnerInfo(type)) card->ResetSkillStatAll();
        return;
    }
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder && fielder->PLAYER_CARD()) fielder->PLAYER_CARD()->ResetSkillStatAll();
}

void TBAETeam::CheckAttackersSkill(SKILL_CHECK_TIMING_TYPE timingType, const PlayerCard* tPitcherCard) {
    // Read once before the loop, so the batter and the runners of one pass are all judged with the
    // same release grade.
    const PITCHER_RELEASE release = PitchRelease(PLAY_CONTEXT());
    // The batter is checked under the fixed batter role, while the runners below pass the role
    // they hold themselves.
    if (TBAEPlayer* batter = CURR_BATTER(); batter && batter->PLAYER_CARD())
        batter->PLAYER_CARD()->CheckUseSkill(timingType, static_cast<int32_t>(SIPLAYER_ROLE::eSR_BATTER), tPitcherCard,
                                             release, PLAY_INFO());
    for (RUNNER_TYPE type : kBaseRunner) {
        TBAEPlayer* runner = m_RunnerManager.GetRunner(type);
        // An empty base is normal and is skipped; the remaining bases are still checked.
        if (!runner || !runner->PLAYER_CARD()) continue;
        runner->PLAYER_CARD()->CheckUseSkill(timingType, static_cast<int32_t>(runner->PLAYER_ROLE()), tPitcherCard,
                                             release, PLAY_INFO());
    }
}

void TBAETeam::CheckDefendersSkill(SKILL_CHECK_TIMING_TYPE timingType, const PlayerCard* tBatterCard) {
    const PITCHER_RELEASE release = PitchRelease(PLAY_CONTEXT());
    for (const auto& fielder : m_DefenderLineupList) {
        if (!fielder || !fielder->PLAYER_CARD()) continue;
        fielder->PLAYER_CARD()->CheckUseSkill(timingType, static_cast<int32_t>(fielder->PLAYER_ROLE()), tBatterCard,
                                              release, PLAY_INFO());
    }
}

}  // namespace ballpark
