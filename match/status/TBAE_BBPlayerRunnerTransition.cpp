// The status-end transitions of the batter's and the runner's statuses.
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

bool TBAE_BBPlayer::IsBatterRunnerStatus(TBA_STATUS eStatus) {
    const int id = static_cast<int>(eStatus);
    return (id >= static_cast<int>(TBA_STATUS::eTBA_BATTER_WAIT) && id <= static_cast<int>(TBA_STATUS::eTBA_LEAD_SUB)) ||
           (id >= static_cast<int>(TBA_STATUS::eTBA_RUNNER_OUT) && id <= static_cast<int>(TBA_STATUS::eTBA_WALK));
}

// The batter's and the runner's branches are not built: those statuses end without a successor.
void TBAE_BBPlayer::OnExitBatterRunnerStatus(const TBAStatus& /*tCurrent*/, const TBAStatus& /*tNext*/) {}

}  // namespace ballpark
