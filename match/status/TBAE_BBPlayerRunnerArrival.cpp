// The runner's arrival at the end of a leg: the advance decision and the slide, stop or run-through
// onto the base.
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"

namespace ballpark {

// The runner's arrival at a base (slide, stop, run-through) is not built: the check leaves him
// running to the end of his status.
void TBAE_BBPlayer::CalcRunnerSliding(float /*fRate*/, const Vector3& /*v3Pos*/) {}

}  // namespace ballpark
