#pragma once
// TeamTimelineOutlet: the fielders' way into the timeline engine's queue (TBE_Recorder), which lives
// above the players and the team. In timeline mode a base cover that takes a base over drops the
// queued messages of the fielder who held it, the catch search stamps the catch point on the timeline
// and the team result calls a foul there; the registry hands out the engine's side of it
// (TINFO::TEAM_TIMELINE(), which answers time line 0 and queues nothing while no engine exists).
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace ballpark {

class TeamTimelineOutlet {
public:
    virtual ~TeamTimelineOutlet() = default;

    // The queue's current time line, integer milliseconds from the pitch.
    virtual int32_t TIME_LINE() const = 0;
    // Drops every queued message of that field role.
    virtual void RemoveAllMessage(SIPLAYER_ROLE eRole) = 0;
    // Queues the catch-point message (eTMSG_DTEAM_CATCH_INFO) at a time line: no player, duration 0,
    // a target payload ending at the point where the ball is taken.
    virtual void PushCatchInfo(int32_t tLine, const Vector3& v3BallPos) = 0;
    // Queues the foul-ball call (eTMSG_FOUL_BALL) at a time line: no player, duration 0, no payload.
    virtual void PushFoulBall(int32_t tLine) = 0;
};

}  // namespace ballpark
