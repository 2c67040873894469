// The attack command's members that read or change the play state: the director's swing and
// runners, and the attack command status built from the batting side and applied to it.
#include "match/physics/AttackCommandParam.h"

#include "cards/RUNNER_TYPE.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

namespace {

// Runner slots 1 to 3, the runners who began the turn on first to third.
constexpr RUNNER_TYPE kBaseRunner[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE,
                                        RUNNER_TYPE::eRT_3ST_BASE};

// The lead byte of a lead step: its size, forward and back alike.
uint8_t LeadByteOf(int32_t leadType) {
    switch (static_cast<RUNNER_LEAD_DIST>(leadType)) {
        case RUNNER_LEAD_DIST::eRLD_F_1ST:
        case RUNNER_LEAD_DIST::eRLD_B_1ST: return 1;
        case RUNNER_LEAD_DIST::eRLD_F_2ST:
        case RUNNER_LEAD_DIST::eRLD_B_2ST: return 2;
        case RUNNER_LEAD_DIST::eRLD_F_3ST: return 3;
        default: return 0;
    }
}

}  // namespace

void AttackCommandParam::ApplyByDirector(TBAEPlayInfo& tplay_info, const SIDirectorInfo& info) {
    using ST = CP_SWING_TYPE;
    using SR = CP_SWING_RESULT_TYPE;
    struct Swing {
        ST type;
        SR result;
    };
    // By E_DSWING_TYPE 1 to 10.
    static constexpr Swing kSwings[10] = {
        {ST::eCST_LOOKING, SR::eCSRT_NONE},           {ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_MISS}, {ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_HIT},
        {ST::eCST_BUNT_3B_SWING, SR::eCSRT_FORCE_HIT}, {ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_MISS},
        {ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_HIT}, {ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_MISS},
        {ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_HIT}, {ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_MISS},
    };
    const int swing = static_cast<int>(info.m_eSwingType);
    if (swing >= 1 && swing <= 10) {
        m_eSwingType = kSwings[swing - 1].type;
        m_eSwingResult = kSwings[swing - 1].result;
    }

    const E_DRUNNER_TYPE runners[3] = {info.m_e1BRunnerType, info.m_e2BRunnerType, info.m_e3BRunnerType};
    TBAETeam* attack = tplay_info.ATTACK_TEAM();
    for (int b = 0; b < 3; ++b) {
        if (runners[b] != E_DRUNNER_TYPE::eDST_EXIST && runners[b] != E_DRUNNER_TYPE::eDST_STEAL) continue;
        if (attack) attack->CreateAndAddRunnerToggle(kBaseRunner[b], false);
        if (runners[b] == E_DRUNNER_TYPE::eDST_STEAL) m_bStealArray[static_cast<size_t>(b)] = true;
    }
    SetForceHit(info.m_fLHValue, info.m_fLRValue, info.m_fHitForce);
}

// ---------------------------------------------------------------- the attack command status

void AttackCommandParam::BuildCommandStatus(const TBAEPlayInfo& play_info) {
    ClearCommandStaus();
    const TBAETeam* attack = play_info.ATTACK_TEAM();
    if (attack) {
        const TBAERunnerManager& runners = *attack->ATTACK_RUNNER();
        uint8_t* lead[3] = {&m_btLead_1B, &m_btLead_2B, &m_btLead_3B};
        uint8_t* steal[3] = {&m_btSTB_1B, &m_btSTB_2B, &m_btSTB_3B};
        for (int b = 0; b < 3; ++b) {
            *lead[b] = LeadByteOf(runners.GetRunnerLeadType(kBaseRunner[b]));
            if (runners.GetActiveStealBase(kBaseRunner[b])) *steal[b] = 1;
        }
    }
    m_btReadyType = static_cast<uint8_t>(play_info.BSWING_MODE());
}

void AttackCommandParam::ApplyCommandStatus(TBAEPlayInfo& tplay_info) const {
    if (TBAETeam* attack = tplay_info.ATTACK_TEAM()) {
        TBAERunnerManager& runners = *attack->ATTACK_RUNNER();
        const uint8_t lead[3] = {m_btLead_1B, m_btLead_2B, m_btLead_3B};
        const uint8_t steal[3] = {m_btSTB_1B, m_btSTB_2B, m_btSTB_3B};
        for (int b = 0; b < 3; ++b) {
            if (!attack->IsExistRunner(kBaseRunner[b])) continue;
            // A byte above 3 names no lead step: the runner keeps his.
            if (lead[b] <= 3) runners.SetRunnerLeadDist(kBaseRunner[b], static_cast<RUNNER_LEAD_DIST>(lead[b]));
            if (steal[b] != 0) runners.SetStealBaseOnOff(kBaseRunner[b], true);
        }
    }
    // The ready type is always a swing mode: the reader does not take any other byte.
    tplay_info.BSWING_MODE(static_cast<BATTER_SWING_MODE>(m_btReadyType));
}

}  // namespace ballpark
