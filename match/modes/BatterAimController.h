#pragma once
// BatterAimController: the guide the user's batter sees while a pitch flies toward him. Once a frame
// it moves the overlay's pitch marker from the side where the ball is toward the point where the
// pitch crosses the zone (FIN_POS), closing in as the ball comes: at the ball's own offset times the
// aim scale of the swing mode (rule row 111 for the normal swing, 110 for the others). The marker's
// sprite tells whether the ball is in the hit range; the catcher's glove target follows the marker,
// and the timing ring shrinks with the pitch's progress. Once the ball has passed the zone plane the
// marker stays on FIN_POS and the ring at 0. Each action mode owns one; main thread only.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class BBPithcerThrowBall;
class GObjectManager;
class PitchTrack;
class TBAEPlayInfo;
class TBParameter;

class BatterAimController {
public:
    // One frame of the guide; nothing while the ball's timer is not running.
    void Update(const BBPithcerThrowBall& ball, const TBParameter& param, const TBAEPlayInfo& play,
                PitchTrack& track, GObjectManager* objects);

    float t_fRate = 0.0f;
    float t_fDist = 0.0f;
    float t_fScale = 0.0f;
    Vector3 t_objPos = Vector3::zero();
    Vector3 t_objPos2 = Vector3::zero();
};

}  // namespace ballpark
