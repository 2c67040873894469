// The runner manager's leads and steals: each runner slot's lead step and steal order.
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"

namespace ballpark {

int32_t TBAERunnerManager::GetRunnerLeadType(RUNNER_TYPE eRType) const {
    TBAEPlayer* runner = GetRunner(eRType);
    return runner ? static_cast<int32_t>(runner->GetRunnerLeadType()) : -1;
}

void TBAERunnerManager::SetActiveStealBase(TBAEPlayer* tRunner, bool bActive) {
    if (!tRunner) return;
    tRunner->NCommand(bActive ? NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE : NOTIFY_COMMAND::eNC_NONE);
    tRunner->PSTATUS(bActive ? PLAYER_STATUS::ePS_RUNNER_BASE_RUN_START : PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
}

bool TBAERunnerManager::GetActiveStealBase(RUNNER_TYPE eRType) const {
    const TBAEPlayer* runner = GetRunner(eRType);
    return runner && runner->NCommand() == NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE;
}

void TBAERunnerManager::SetStealBaseOnOff(RUNNER_TYPE eRType, bool bON) { SetActiveStealBase(GetRunner(eRType), bON); }

}  // namespace ballpark
