// The status-end transitions of the action brain: when a status is replaced by one applied as
// eTSAT_NORMAL or eTSAT_IGNORE_TIME (above all when its time ran out and a blank status replaces
// it), the finished status's branch queues what follows. The batter's and the runner's branches live
// with the runner actions (TBAE_BBPlayerRunnerTransition.cpp), the fielders' moves and catches in
// TBAE_BBPlayerDefenceTransition.cpp, their throws, receives, tags and positions in
// TBAE_BBPlayerThrowTransition.cpp.
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

void TBAE_BBPlayer::OnExitStatus(const TBAStatus& tCurrent, const TBAStatus& tNext) {
    if (!m_tPlayer) return;
    if (IsBatterRunnerStatus(tCurrent.m_eStatus)) {
        OnExitBatterRunnerStatus(tCurrent, tNext);
        return;
    }
    if (IsDefenceStatus(tCurrent.m_eStatus)) {
        const int id = static_cast<int>(tCurrent.m_eStatus);
        if (id < static_cast<int>(TBA_STATUS::eTBA_DEF_THROW_START) || tCurrent.m_eStatus == TBA_STATUS::eTBA_DEF_SLOWRUN_STOP)
            OnExitDefenceMoveStatus(tCurrent);
        else
            OnExitDefenceThrowStatus(tCurrent);
        return;
    }
    // The branches of the pitcher and catcher (96 to 119) are not built: those statuses end without a
    // successor, as the ids without a branch do.
    switch (tCurrent.m_eStatus) {
        case TBA_STATUS::eTBA_PLAYER_MOTION:
            // A finished check swing settles back into the batter's wait.
            if (tCurrent.D.Get<TBE_TARGET>().ePMotion == PLAYER_MOTION_TYPE::ePMT_B_CHECKSWING)
                m_tPlayer->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_B_WAIT, 0.0f);
            break;
        default: break;
    }
}

}  // namespace ballpark
