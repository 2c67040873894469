// The attack command's member that changes the play state: the director's swing and runners.
#include "match/physics/AttackCommandParam.h"

#include "match/team/RUNNER_TYPE.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

void AttackCommandParam::ApplyByDirector(TBAEPlayInfo& tplay_info, const SIDirectorInfo& info) {
    using ST = CP_SWING_TYPE;
    using SR = CP_SWING_RESULT_TYPE;
    struct Swing {
        ST type;
        SR result;
    };
    // By E_DSWING_TYPE 1 to 10.
    static constexpr Swing kSwings[] = {
        {ST::eCST_LOOKING, SR::eCSRT_NONE},
        {ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_MISS},
        {ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_BUNT_3B_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_MISS},
        {ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_MISS},
        {ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_MISS},
    };
    const int swing = static_cast<int>(info.m_eSwingType);
    if (swing >= 1 && swing <= 10) {
        m_eSwingType = kSwings[swing - 1].type;
        m_eSwingResult = kSwings[swing - 1].result;
    }

    const E_DRUNNER_TYPE runners[3] = {info.m_e1BRunnerType, info.m_e2BRunnerType, info.m_e3BRunnerType};
    constexpr RUNNER_TYPE kBases[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE};
    TBAETeam* attack = tplay_info.ATTACK_TEAM();
    for (int i = 0; i < 3; ++i) {
        if (runners[i] != E_DRUNNER_TYPE::eDST_EXIST && runners[i] != E_DRUNNER_TYPE::eDST_STEAL) continue;
        if (attack) attack->CreateAndAddRunnerToggle(kBases[i], false);
        if (runners[i] == E_DRUNNER_TYPE::eDST_STEAL) m_bStealArray[static_cast<size_t>(i)] = true;
    }

    m_fLHValue = info.m_fLHValue;
    m_fLRValue = info.m_fLRValue;
    m_fHitForce = info.m_fHitForce;
}

}  // namespace ballpark
