#include "match/team/TBAERunnerManager.h"

#include <memory>
#include <sstream>

#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/DefenseMath.h"
#include "match/players/SI_RESULT.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"

namespace ballpark {

namespace {

using RS = RUNNER_STATE;

bool InRange(RUNNER_TYPE slot) {
    const int index = static_cast<int>(slot);
    return index >= 0 && index < TBAERunnerManager::kSlotCount;
}

std::size_t Index(RUNNER_TYPE slot) { return static_cast<std::size_t>(slot); }

}  // namespace

BASE_ROLE TBAERunnerManager::TargetBaseOf(RUNNER_STATE eRState) {
    switch (eRState) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_BACK_TO_1B: return BASE_ROLE::eBR_1BASE;
        case RS::eRRE_TO_2B:
        case RS::eRRE_BACK_TO_2B: return BASE_ROLE::eBR_2BASE;
        case RS::eRRE_TO_3B:
        case RS::eRRE_BACK_TO_3B: return BASE_ROLE::eBR_3BASE;
        case RS::eRRE_TO_HOME: return BASE_ROLE::eBR_HOME_BASE;
        default: return BASE_ROLE::eBR_NONE;
    }
}

bool TBAERunnerManager::IsOutState(RUNNER_STATE eRState) {
    const int s = static_cast<int>(eRState);
    return s >= static_cast<int>(RS::eRRE_OUT_BATTER) && s <= static_cast<int>(RS::eRRE_OUT_3);
}

bool TBAERunnerManager::IsRunningState(RUNNER_STATE eRState) { return TargetBaseOf(eRState) != BASE_ROLE::eBR_NONE; }

void TBAERunnerManager::AddRunner(RUNNER_TYPE eRType, TBAEPlayer* tPlayer, bool bUseTBEEngine) {
    if (!InRange(eRType) || !tPlayer) return;
    m_RunnerList[Index(eRType)] = tPlayer;
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    if (bUseTBEEngine) {
        const auto role = static_cast<SIPLAYER_ROLE>(static_cast<int>(SIPLAYER_ROLE::eSR_BATTER) + static_cast<int>(eRType));
        tPlayer->PLAYER_ROLE(role);
        if (pool) {
            std::unique_ptr<TBAECacheObject> object = pool->PopTBAECache(TBAE_CACHE_TYPE::eCT_TBE_BBPLAYER);
            if (auto* brain = dynamic_cast<TBE_BBPlayer*>(object.get())) {
                object.release();
                brain->ROLE_INDEX(static_cast<int>(role));
                tPlayer->TBE_PLAYER(std::unique_ptr<TBE_BBPlayer>(brain));
            }
        }
        tPlayer->BuildMotionList(true);
    } else if (pool) {
        std::unique_ptr<TBAECacheObject> object = pool->PopTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_BBPLAYER);
        if (auto* brain = dynamic_cast<TBAE_BBPlayer*>(object.get())) {
            object.release();
            tPlayer->TBA_PLAYER(std::unique_ptr<TBAE_BBPlayer>(brain));
        }
    }
    static constexpr RS kOnBase[kSlotCount] = {RS::eRRE_NONE, RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
    if (eRType != RUNNER_TYPE::eRT_BATTER) {
        RegistBaseRunner(tPlayer, eRType);
        tPlayer->RUN_STATE(kOnBase[Index(eRType)]);
    }
}

void TBAERunnerManager::ClearRunner(RUNNER_TYPE eRType) {
    if (!InRange(eRType)) return;
    m_BaseRunnerList[Index(eRType)] = nullptr;
    m_RunnerList[Index(eRType)] = nullptr;
}

bool TBAERunnerManager::RegistBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot) {
    if (!InRange(slot)) return false;
    TBAEPlayer*& held = m_BaseRunnerList[Index(slot)];
    if (held) return held == player;
    held = player;
    return true;
}

void TBAERunnerManager::ForceRegistBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot) {
    if (!InRange(slot)) return;
    m_BaseRunnerList[Index(slot)] = player;
}

void TBAERunnerManager::ClearBaseRunner(TBAEPlayer* /*player*/, RUNNER_TYPE slot) {
    if (InRange(slot)) m_BaseRunnerList[Index(slot)] = nullptr;
}

void TBAERunnerManager::ClearBaseRunner(TBAEPlayer* player) {
    if (!player) return;
    for (TBAEPlayer*& held : m_BaseRunnerList)
        if (held == player) {
            held = nullptr;
            return;
        }
}

TBAEPlayer* TBAERunnerManager::GetBaseRunner(RUNNER_TYPE slot) const {
    return InRange(slot) ? m_BaseRunnerList[Index(slot)] : nullptr;
}

TBAEPlayer* TBAERunnerManager::GetRunner(RUNNER_TYPE slot) const {
    return InRange(slot) ? m_RunnerList[Index(slot)] : nullptr;
}

bool TBAERunnerManager::IsExistRunner(RUNNER_TYPE slot) const { return GetRunner(slot) != nullptr; }

bool TBAERunnerManager::IsExistRunner(RUNNER_STATE eRState) const { return GetExistRunner(eRState) != nullptr; }

int TBAERunnerManager::CalcRuunerCount() const {
    int count = 0;
    for (const TBAEPlayer* p : m_RunnerList)
        if (p && IsRunningState(p->RUN_STATE())) ++count;
    return count;
}

int TBAERunnerManager::CalcRuunerCountByRole() const {
    int count = 0;
    for (const TBAEPlayer* p : m_RunnerList)
        if (p && !IsOutState(p->RUN_STATE())) ++count;
    return count;
}

TBAEPlayer* TBAERunnerManager::GetExistRunner(RUNNER_STATE eRState) const {
    for (TBAEPlayer* p : m_RunnerList)
        if (p && p->RUN_STATE() == eRState) return p;
    return nullptr;
}

TBAEPlayer* TBAERunnerManager::GetExistRunner(BASE_ROLE eBRole) const {
    if (eBRole == BASE_ROLE::eBR_NONE) return nullptr;
    for (TBAEPlayer* p : m_RunnerList)
        if (p && TargetBaseOf(p->RUN_STATE()) == eBRole) return p;
    return nullptr;
}

TBAEPlayer* TBAERunnerManager::GetExistReachRunner(BASE_ROLE eBRole) const {
    RS on = RS::eRRE_NONE;
    switch (eBRole) {
        case BASE_ROLE::eBR_1BASE: on = RS::eRRE_1B; break;
        case BASE_ROLE::eBR_2BASE: on = RS::eRRE_2B; break;
        case BASE_ROLE::eBR_3BASE: on = RS::eRRE_3B; break;
        case BASE_ROLE::eBR_HOME_BASE: on = RS::eRRE_HOME; break;
        default: return nullptr;
    }
    return GetExistRunner(on);
}

bool TBAERunnerManager::IsForceOutRunner(RUNNER_TYPE eRType) const {
    switch (eRType) {
        case RUNNER_TYPE::eRT_3ST_BASE:
            return IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE) && IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
        case RUNNER_TYPE::eRT_2ST_BASE: return IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE);
        default: return true;
    }
}

bool TBAERunnerManager::CheckRunnerClearPoint(const TBAEPlayInfo& tPlayInfo) const {
    if (tPlayInfo.OUT_COUNT() < 3) return false;
    auto isOuter = [](const TBAEPlayer* p) { return p && p->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER; };
    const TBAEPlayer* batter = GetRunner(RUNNER_TYPE::eRT_BATTER);
    const TBAETeam* defense = tPlayInfo.DEFENSE_TEAM();
    if (isOuter(batter) && ((defense && defense->BallResult() == BALL_RESULT::eBR_FLY_RESULT) ||
                            batter->RUN_STATE() == RUNNER_STATE::eRRE_OUT_T_1B))
        return true;
    const TBAEPlayer* first = GetRunner(RUNNER_TYPE::eRT_1ST_BASE);
    if (isOuter(first) && IsForceOutRunner(RUNNER_TYPE::eRT_1ST_BASE) && first->RUN_STATE() == RUNNER_STATE::eRRE_OUT_T_2B)
        return true;
    const TBAEPlayer* second = GetRunner(RUNNER_TYPE::eRT_2ST_BASE);
    return isOuter(second) && IsForceOutRunner(RUNNER_TYPE::eRT_2ST_BASE) &&
           second->RUN_STATE() == RUNNER_STATE::eRRE_OUT_T_3B;
}

bool TBAERunnerManager::CalcforceOutBase(BASE_ROLE eBRole) const {
    const int base = static_cast<int>(eBRole);
    if (base < 0 || base > 3) return false;
    // The states bound for and standing on first, second, third and home.
    static constexpr RS kTo[4] = {RS::eRRE_TO_1B, RS::eRRE_TO_2B, RS::eRRE_TO_3B, RS::eRRE_TO_HOME};
    static constexpr RS kOn[4] = {RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B, RS::eRRE_HOME};
    for (int b = 0; b <= base; ++b) {
        bool found = false;
        for (const TBAEPlayer* p : m_RunnerList)
            if (p && (p->RUN_STATE() == kTo[b] || p->RUN_STATE() == kOn[b])) found = true;
        if (!found) return false;
    }
    return true;
}

bool TBAERunnerManager::CalacReachRemainTime(BASE_ROLE eBRole, float& fTime) const {
    TBAEPlayer* runner = GetExistRunner(eBRole);
    fTime = runner ? CalacReachRemainTime(runner) : 0.0f;
    return runner != nullptr;
}

float TBAERunnerManager::CalacReachRemainTime(TBAEPlayer* player) const {
    if (!player) return 0.0f;
    const BASE_ROLE target = TargetBaseOf(player->RUN_STATE());
    if (target == BASE_ROLE::eBR_NONE) return 0.0f;
    const float dist = Vector3::Distance(player->GetPosition(), DefenseMath::BasePosition(target));
    if (dist <= kReachedDist) return 0.0f;
    return DefenseMath::RunTimeByDist(*player, dist);
}

bool TBAERunnerManager::CalcRunnerTargetReachRate(RUNNER_STATE eRState, float& fRate) const {
    fRate = 0.0f;
    TBAEPlayer* runner = GetExistRunner(eRState);
    const BASE_ROLE target = TargetBaseOf(eRState);
    if (!runner || target == BASE_ROLE::eBR_NONE) return false;
    fRate = Vector3::Distance(runner->GetPosition(), DefenseMath::BasePosition(target)) / kBaseRateDist;
    return true;
}

BASE_ROLE TBAERunnerManager::FindBack2BasePlayer() const {
    for (const TBAEPlayer* p : m_RunnerList) {
        if (!p) continue;
        switch (p->RUN_STATE()) {
            case RS::eRRE_BACK_TO_1B: return BASE_ROLE::eBR_1BASE;
            case RS::eRRE_BACK_TO_2B: return BASE_ROLE::eBR_2BASE;
            case RS::eRRE_BACK_TO_3B: return BASE_ROLE::eBR_3BASE;
            default: break;
        }
    }
    return BASE_ROLE::eBR_NONE;
}

void TBAERunnerManager::OnFlyBallJudge(TBAEPlayer* tCatcher) {
    if (!tCatcher) return;
    TBAEPlayer* batter = m_RunnerList[Index(RUNNER_TYPE::eRT_BATTER)];
    if (!batter) return;
    if (batter->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER)
        batter->ProcessOut(PLAYER_OUT_TYPE::ePOT_FLY_BALL, SI_RESULT::eSI_NONE);
    if (TBAETeam* defense = tCatcher->PLAYER_TEAM()) defense->BallResult(BALL_RESULT::eBR_FLY_CATCH_RESULT);
    if (tCatcher->IS_INFIELDER()) return;
    // The runners tag up.
    for (TBAEPlayer* runner : m_RunnerList) {
        if (!runner) continue;
        const SIPLAYER_ROLE role = runner->PLAYER_ROLE();
        if (role == SIPLAYER_ROLE::eSR_1ST_RUNNER || role == SIPLAYER_ROLE::eSR_2ST_RUNNER ||
            role == SIPLAYER_ROLE::eSR_3ST_RUNNER)
            runner->ActiveReTouch();
    }
}

void TBAERunnerManager::RunnerInningEnd() {
    for (TBAEPlayer* p : m_RunnerList)
        if (p) p->RunnerInningEnd();
}

void TBAERunnerManager::LogRunnerState() const {
    std::ostringstream os;
    os << "runners:";
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TBAEPlayer* p = m_RunnerList[static_cast<std::size_t>(slot)];
        os << ' ' << Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) << '='
           << (p ? Enum<RUNNER_STATE>::ToString(p->RUN_STATE()) : std::string("-"));
    }
    Console::Log(os.str());
}

}  // namespace ballpark
