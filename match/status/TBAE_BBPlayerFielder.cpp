// The fielder's moves of the action brain that the pitcher's and catcher's transitions start: a run
// and a jog to a point.
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;

// Seconds: a move this short starts no run motion.
constexpr float kMotionlessMove = 0.1f;

}  // namespace

void TBAE_BBPlayer::DefenderMove(const Vector3& v3TargetPos) {
    Note("DefenderMove", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const float time = player.CalcRunTime(v3TargetPos);
    TBAStatus& status = QueueStatus(S::eTBA_DEF_MOVE, TBE_DATA_TYPE::eTDT_MOVE, time);
    status.D.Set(TBE_MOVE(pos, v3TargetPos, player.PR_ROLE()));
    player.LookAt(v3TargetPos, false);
    if (time > kMotionlessMove) player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::DefenderSlowMove(const Vector3& v3TargetPos) {
    Note("DefenderSlowMove", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const float time = TBAEPlayer::CalcSlowRunTime(Vector3::Distance(pos, v3TargetPos));
    TBAStatus& status =
        QueueStatus(S::eTBA_DEF_SLOW_MOVE, TBE_DATA_TYPE::eTDT_MOVE, time);
    status.D.Set(TBE_MOVE(pos, v3TargetPos, player.PR_ROLE()));
    player.LookAt(v3TargetPos, false);
    if (time > kMotionlessMove) player.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
    player.NCommand(NOTIFY_COMMAND::eNC_NONE);
}

}  // namespace ballpark
