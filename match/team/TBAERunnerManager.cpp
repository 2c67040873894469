#include "match/team/TBAERunnerManager.h"

#include "match/players/TBAEPlayer.h"

namespace ballpark {

namespace {

bool InRange(RUNNER_TYPE slot) {
    const int index = static_cast<int>(slot);
    return index >= 0 && index < TBAERunnerManager::kSlotCount;
}

}  // namespace

bool TBAERunnerManager::RegistBaseRunner(TBAEPlayer* player, RUNNER_TYPE slot) {
    if (!InRange(slot)) return false;
    TBAEPlayer*& held = m_BaseRunner[static_cast<std::size_t>(slot)];
    if (!held) {
        held = player;
        return true;
    }
    return held == player;
}

bool TBAERunnerManager::IsExistRunner(RUNNER_TYPE slot) const {
    return InRange(slot) && m_BaseRunner[static_cast<std::size_t>(slot)] != nullptr;
}

bool TBAERunnerManager::CalcforceOutBase(BASE_ROLE eBRole) const {
    const int base = static_cast<int>(eBRole);
    if (base < 0 || base > 3) return false;
    // The states bound for and standing on first, second, third and home.
    static constexpr RUNNER_STATE kTo[4] = {RUNNER_STATE::eRRE_TO_1B, RUNNER_STATE::eRRE_TO_2B, RUNNER_STATE::eRRE_TO_3B,
                                            RUNNER_STATE::eRRE_TO_HOME};
    static constexpr RUNNER_STATE kOn[4] = {RUNNER_STATE::eRRE_1B, RUNNER_STATE::eRRE_2B, RUNNER_STATE::eRRE_3B,
                                            RUNNER_STATE::eRRE_HOME};
    for (int b = 0; b <= base; ++b) {
        bool found = false;
        for (const TBAEPlayer* p : m_BaseRunner)
            if (p && (p->RUN_STATE() == kTo[b] || p->RUN_STATE() == kOn[b])) found = true;
        if (!found) return false;
    }
    return true;
}

}  // namespace ballpark
