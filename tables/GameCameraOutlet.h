#pragma once
// GameCameraOutlet: the game cameras as the layers below the presentation reach them: the director
// table's camera steps, the action brain's pick-off and throw-back shots, the timeline playback and
// the match framework and modes, which switch, clear, show, shake and attach the main game camera.
// The presentation's game camera director is the one of the running client; the registry hands it
// out (TINFO::CAMERA_OUTLET(), none before the scene makes one).
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class GameCameraOutlet {
public:
    virtual ~GameCameraOutlet() = default;

    // A shot of the camera type, by the action (at once, after a delay, blended over fActionTime
    // seconds, or the type cleared); cameraIndex negative takes the type's next shot.
    virtual void ActiveCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime, int32_t cameraIndex) = 0;
    // No camera type is current any more.
    virtual void ClearCameraType() = 0;
    // The main game camera switched on or off.
    virtual void SetActive(bool bActive) = 0;
    // The current camera type; eCT_NONE when none is.
    virtual E_CAMERA_TYPE CURR_CAMERA_TYPE() const = 0;
    // The camera shaken after a hit, strongly or not.
    virtual void ShakeCamera(bool bStrong) = 0;
    // The camera attached to the pitched ball, looking at the pitch's end point.
    virtual void AttachCameraToPitchedBall(const Vector3& v3FinPos) = 0;
};

}  // namespace ballpark
