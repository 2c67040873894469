#include "match/team/TBAERunnerManager.h"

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

}  // namespace ballpark
