// The object pool's kinds, registered from the layers that own them: the team's, the statuses', the
// timeline's, the presentation's and the line-up lists'.
#include "foundation/R27_GLOBAL.h"
#include "match/status/StatusPoolTypes.h"
#include "match/team/TeamPoolTypes.h"
#include "match/timeline/TimelinePoolTypes.h"
#include "presentation/PresentationPoolTypes.h"
#include "ui/team/LineupPoolTypes.h"

namespace ballpark {

void R27_GLOBAL::RegisterPoolTypes(TBAECache& cache) {
    TeamPoolTypes::Register(cache);
    StatusPoolTypes::Register(cache);
    TimelinePoolTypes::Register(cache);
    PresentationPoolTypes::Register(cache);
    LineupPoolTypes::Register(cache);
}

}  // namespace ballpark
