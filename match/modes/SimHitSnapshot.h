#pragma once
// SimHitSnapshot: the time-machine snapshot a mode keeps at the moment of a hit, so that the hit can
// be put back and played again from that moment. In the order the mode writes and reads it: the
// match clock, the attack command's status, the runners on base, the fielders (first baseman to
// right fielder). The runner and fielder parts are kept here, beside the modes, because they hold
// the players' current action statuses in the status-list record form.
//
// Runner part, for each runner on first, second and third (nothing for an empty base): the status
// id of his action brain (0, and nothing more, when idle), run state, player status, last motion,
// body position and rotation, and the current status as one record. Read back onto the same
// runners: the status he was in at the hit becomes current again (an idle runner is left as he is),
// and the actions built for the batted ball stay queued behind it, as they were at the hit.
//
// Places (position and rotation) are written and read back bit for bit.
//
// Fielder part, for fielding slots 2 to 8: body position and rotation, last motion, notify command,
// and the current status's id with the status as one record when there is one (0 when idle). On
// reading, the recorded status becomes the fielder's current one again (an idle fielder's brain is
// left as it is), and the actions the reset has built for the batted ball stay queued behind it, as
// they were at the hit.
#include "foundation/Engine.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

class TBAERunnerManager;
class TBAETeam;

class SimHitSnapshot {
public:
    SimHitSnapshot() = delete;

    static void DumpRunner(const TBAERunnerManager& runners, BinaryWriter& bw);
    static void DumpReadRunner(TBAERunnerManager& runners, BinaryReader& br);
    static void DumpDefender(const TBAETeam& fielders, BinaryWriter& bw);
    static void DumpReadDefender(TBAETeam& fielders, BinaryReader& br);
};

}  // namespace ballpark
