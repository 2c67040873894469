#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

#include <cmath>

#include "foundation/TINFO.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark {

namespace {

std::size_t LineupIndex(DEFENSE_ROLE eRole, bool& valid) {
    const int i = static_cast<int>(eRole);
    valid = i >= 0 && i < TBAETeam::kFielderCount;
    return valid ? static_cast<std::size_t>(i) : 0;
}

}  // namespace

TBAEPlayer* TBAETeam::GetDefenceLineup(DEFENSE_ROLE eRole) const {
    bool valid = false;
    const std::size_t i = LineupIndex(eRole, valid);
    return valid ? m_DefenceLineup[i] : nullptr;
}

void TBAETeam::SetDefenceLineup(DEFENSE_ROLE eRole, TBAEPlayer* tPlayer) {
    bool valid = false;
    const std::size_t i = LineupIndex(eRole, valid);
    if (valid) m_DefenceLineup[i] = tPlayer;
}

float TBAETeam::BallCatchTime() const {
    switch (m_eAICommand) {
        case AI_COMMAND::eAC_NONE:
        case AI_COMMAND::eAC_MID_GROUND_CATCH_SLIDING:
        case AI_COMMAND::eAC_POSITION_TRACE: return m_fPlayerReachTime;
        default: return m_fBallReachTime;
    }
}

int32_t TBAETeam::CalcRunnerCountExceptBatter() const {
    int32_t count = 0;
    for (RUNNER_TYPE slot : {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
        if (m_AttackRunner.IsExistRunner(slot)) ++count;
    return count;
}

void TBAETeam::DEFInfielerStop() {
    // The catcher, the pitcher and the four infielders (lineup 0 to 5); the outfielders go on.
    for (std::size_t i = 0; i < 6; ++i)
        if (TBAEPlayer* fielder = m_DefenceLineup[i]) fielder->DEFInfielerStop();
}

void TBAETeam::DEFOutFielderStop(TBAEPlayer* tBallHolder) {
    for (DEFENSE_ROLE role : {DEFENSE_ROLE::eDR_LFMAN, DEFENSE_ROLE::eDR_CFMAN, DEFENSE_ROLE::eDR_RFMAN}) {
        TBAEPlayer* fielder = GetDefenceLineup(role);
        if (fielder && fielder != tBallHolder) fielder->DEFOutFielderStop();
    }
}

TBAETeam* TBAETeam::CurrentAttackTeam() {
    TBAEPlayInfo* play = TINFO::CurrentPlayInfo();
    return play ? play->ATTACK_TEAM() : nullptr;
}

const TBAERunnerManager* TBAETeam::AttackRunners() {
    const TBAETeam* attack = CurrentAttackTeam();
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}

bool TBAETeam::CalcPossible2Out(TBAEPlayer* tThrower, BASE_ROLE eBRole, THROW_TYPE& eType, float& fWaitTime,
                                PLAYER_MOTION_TYPE& eMotion) const {
    eType = THROW_TYPE::eTT_NONE;
    fWaitTime = 0.0f;
    if (!tThrower) return false;
    const TBAERunnerManager* runners = AttackRunners();
    TBAEPlayer* runner = runners ? runners->GetExistRunner(eBRole) : nullptr;

    float t = 0.0f;
    if (!DefenseMath::CalcThrowTime2Base(*tThrower, eBRole, eMotion, t)) {
        eType = THROW_TYPE::eTT_BASE;
        return false;
    }
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    if (!cover || !runner) return false;
    const float r = runners->CalacReachRemainTime(runner);

    if (cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) {
        if (r > t) {
            eType = THROW_TYPE::eTT_BASE;
            return true;
        }
        return false;
    }
    const float c = DefenseMath::CalcRunTime2MyBase(*cover);
    if (r < t || r < c) return false;
    if (t - c > kCoverManLead) {
        eType = THROW_TYPE::eTT_BASE;
        return true;
    }
    const float wait = c - MOTION_CONVERT::GetMotionTime(tThrower, eMotion);
    if (wait > 0.0f && r > wait) {
        eType = THROW_TYPE::eTT_WAIT;
        fWaitTime = wait;
        return true;
    }
    return false;
}

bool TBAETeam::CalcPossible2OutwithMotion(TBAEPlayer* tThrower, BASE_ROLE eBRole, RUNNER_STATE eRState,
                                          PLAYER_MOTION_TYPE eMotion, float fMargin) const {
    if (!tThrower) return false;
    float arrival = 0.0f;
    if (!DefenseMath::CalcBallReach2Player(*tThrower, eBRole, eMotion, arrival)) return false;
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    if (cover && cover->NCommand() != NOTIFY_COMMAND::eNC_DEF_BASE_REACHED)
        arrival += DefenseMath::CalcRunTime2MyBase(*cover);
    const TBAERunnerManager* runners = AttackRunners();
    TBAEPlayer* runner = runners ? runners->GetExistRunner(eRState) : nullptr;
    if (!runner) return false;
    return runners->CalacReachRemainTime(runner) - arrival > fMargin;
}

bool TBAETeam::CalcPossibleWaitOut(BASE_ROLE eBRole, RUNNER_STATE eRState) const {
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    const TBAERunnerManager* runners = AttackRunners();
    TBAEPlayer* runner = runners ? runners->GetExistRunner(eRState) : nullptr;
    if (!cover || !runner) return false;
    const float r = runners->CalacReachRemainTime(runner);
    const float c = DefenseMath::CalcRunTime2MyBase(*cover);
    return r >= c && std::fabs(r - c) > kWaitOutMargin;
}

}  // namespace ballpark
