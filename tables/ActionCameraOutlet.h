#pragma once
// ActionCameraOutlet: the way to the game cameras from the layers below them: a director step's
// focus shot, a fielder's pick-off throw that switches to the hit-play shot, the first baseman's throw
// back after an out that clears the camera type. The registry hands out the match outlet's side of
// it (TINFO::ACTION_CAMERA()).
#include <cstdint>

#include "foundation/Engine.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class ActionCameraOutlet {
public:
    virtual ~ActionCameraOutlet() = default;

    // GameCameraManager.ActiveCamera on R27_GLOBAL::PS_CAMERAMANAGER().
    virtual void ActiveGameCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime,
                                  int32_t cameraIndex) = 0;
    // GameCameraManager.ClearCameraType on R27_GLOBAL::PS_CAMERAMANAGER().
    virtual void ClearCameraType() = 0;
};

}  // namespace ballpark
