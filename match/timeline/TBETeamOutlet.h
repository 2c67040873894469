#pragma once
// TBETeamOutlet: the timeline engine's side of the fielding team's messages (TeamTimelineOutlet): it
// writes them into the queue of the registry's timeline engine (TINFO::TBE_RECORDER()); with no
// engine there is no time line (0) and nothing is queued.
#include "foundation/Engine.h"
#include "match/players/TeamTimelineOutlet.h"

namespace ballpark {

class TBETeamOutlet final : public TeamTimelineOutlet {
public:
    int32_t TIME_LINE() const override;
    void RemoveAllMessage(SIPLAYER_ROLE eRole) override;
    void PushCatchInfo(int32_t tLine, const Vector3& v3BallPos) override;
    void PushFoulBall(int32_t tLine) override;
};

}  // namespace ballpark
