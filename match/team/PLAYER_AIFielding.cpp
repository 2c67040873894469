// The geometry of fielding: where a fielder's way toward a point beyond the fence stops.
#include "match/physics/BBMath.h"
#include "match/team/PLAYER_AI.h"

namespace ballpark {

Vector3 PLAYER_AI::CalcFenceAdjustPosition(const Vector3& v3Start, const Vector3& v3Target, float fRate) {
    Vector3 crossing;
    if (!BBMath::CalcJustFenceInterSection(v3Start, v3Target, kFenceAdjustHeight, crossing)) return v3Target;
    Vector3 stop = BBMath::CalcRatePosition(v3Start, crossing, fRate);
    stop.y = 0.0f;
    return stop;
}

}  // namespace ballpark
