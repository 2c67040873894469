#pragma once
// RecordingTeamTimeline: the fielding team's timeline outlet for tests: it records the messages the
// team writes (the catch point, the foul call) and the roles whose messages it drops, at a time line
// the test sets. Set it with TINFO::TEAM_TIMELINE(&outlet); set none again at the end.
#include <cstdint>
#include <vector>

#include "match/players/TeamTimelineOutlet.h"

namespace ballpark::test {

class RecordingTeamTimeline : public TeamTimelineOutlet {
public:
    struct Msg {
        char kind;  // 'c' the catch point, 'f' the foul call
        int32_t tLine;
        Vector3 point;
    };
    int32_t TIME_LINE() const override { return timeLine; }
    void RemoveAllMessage(SIPLAYER_ROLE eRole) override { removed.push_back(eRole); }
    void PushCatchInfo(int32_t tLine, const Vector3& v3BallPos) override { msgs.push_back({'c', tLine, v3BallPos}); }
    void PushFoulBall(int32_t tLine) override { msgs.push_back({'f', tLine, Vector3::zero()}); }

    int32_t timeLine = 0;
    std::vector<SIPLAYER_ROLE> removed;
    std::vector<Msg> msgs;
};

}  // namespace ballpark::test
