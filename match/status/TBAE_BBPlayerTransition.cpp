// The status-end transitions of the action brain: when a status is replaced by one applied as
// eTSAT_NORMAL or eTSAT_IGNORE_TIME (above all when its time ran out and a blank status replaces
// it), the finished status's branch queues what follows. Each concept's branches live with its
// actions: the batter's and the runner's in TBAE_BBPlayerRunnerTransition.cpp, the fielders' moves
// and catches in TBAE_BBPlayerDefenceTransition.cpp, their throws, receives, tags and positions in
// TBAE_BBPlayerThrowTransition.cpp, the pitcher's in TBAE_BBPlayerPitcher.cpp, the catcher's in
// TBAE_BBPlayerCatcher.cpp.
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

namespace {

bool Within(TBA_STATUS id, TBA_STATUS first, TBA_STATUS last) {
    return static_cast<int>(id) >= static_cast<int>(first) && static_cast<int>(id) <= static_cast<int>(last);
}

}  // namespace

void TBAE_BBPlayer::OnExitStatus(const TBAStatus& tCurrent, const TBAStatus& tNext) {
    if (!m_tPlayer) return;
    using S = TBA_STATUS;
    const S id = tCurrent.m_eStatus;
    if (Within(id, S::eTBA_DEF_MOVE_WAIT, S::eTBA_DEF_FBMAN_POSITION)) {
        if (id < S::eTBA_DEF_THROW_START || id == S::eTBA_DEF_SLOWRUN_STOP)
            OnExitDefenceMoveStatus(tCurrent);
        else
            OnExitDefenceThrowStatus(tCurrent);
    } else if (Within(id, S::eTBA_BATTER_WAIT, S::eTBA_BUNT_SWING)) {
        OnExitBatterStatus(tCurrent, tNext);
    } else if (Within(id, S::eTBA_BATTER_BASERUN, S::eTBA_LEAD_SUB) || Within(id, S::eTBA_RUNNER_OUT, S::eTBA_WALK)) {
        OnExitRunnerStatus(tCurrent, tNext);
    } else if (Within(id, S::eTBA_PIT_THROW_START, S::eTBA_PIT_DODGE_END)) {
        OnExitPitcherStatus(tCurrent);
    } else if (Within(id, S::eTBA_CAT_SIGN_READY, S::eTBA_CAT_CATCH_READY_WAIT)) {
        OnExitCatcherStatus(tCurrent);
    } else if (id == S::eTBA_PLAYER_MOTION) {
        // A finished check swing settles back into the batter's wait.
        if (tCurrent.D.Get<TBE_TARGET>().ePMotion == PLAYER_MOTION_TYPE::ePMT_B_CHECKSWING)
            m_tPlayer->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_B_WAIT, 0.0f);
    }
}

}  // namespace ballpark
