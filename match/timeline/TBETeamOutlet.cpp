/*
 * Queues two kinds of fielding message that belong to no player, and passes time queries and
 * cancellations on to the recorder. Both pushes share PushNoPlayer and differ in kind, data type
 * and whether a target is given. The recorder is looked up on each call, so no pointer to it is
 * kept here.
 */
#include "match/timeline/TBETeamOutlet.h"

#include <memory>

#include "foundation/TINFO.h"
#include "match/players/TBEMessage.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

namespace {

// A message of no player at a time line, lasting nothing.
void PushNoPlayer(TBE_MSG eMsg, int32_t tLine, TBE_DATA_TYPE eDType, const Vector3* v3Target) {
    TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    if (!recorder) return;
    std::unique_ptr<TBEMessage> msg = recorder->PopFromCache();
    msg->TLINE(tLine);
    msg->fDur = 0.0f;
    msg->eTMsg = eMsg;
    // The recorder recognises both kinds before it compares slots, so the missing slot does not
    // decide their route.
    msg->RoleIndex = TBEMessage::kNoSlot;
    msg->eDType = eDType;
    if (v3Target) msg->D.Set(TBE_TARGET(0, false, PLAYER_MOTION_TYPE::ePMT_NONE, *v3Target));
    recorder->PushMessage(std::move(msg));
}

}  // namespace

int32_t TBETeamOutlet::TIME_LINE() const {
    const TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    return recorder ? recorder->TIME_LINE() : 0;
}

void TBETeamOutlet::RemoveAllMessage(SIPLAYER_ROLE eRole) {
    if (TBE_Recorder* recorder = TINFO::TBE_RECORDER()) recorder->RemoveAllMessage(eRole);
}

void TBETeamOutlet::PushCatchInfo(int32_t tLine, const Vector3& v3BallPos) {
    PushNoPlayer(TBE_MSG::eTMSG_DTEAM_CATCH_INFO, tLine, TBE_DATA_TYPE::eTDT_TARGET, &v3BallPos);
}

void TBETeamOutlet::PushFoulBall(int32_t tLine) {
    PushNoPlayer(TBE_MSG::eTMSG_FOUL_BALL, tLine, TBE_DATA_TYPE::eTDT_NO_BODY, nullptr);
}

}  // namespace ballpark
