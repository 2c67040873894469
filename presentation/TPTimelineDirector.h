#pragma once
// TPTimelineDirector (TINFO::TL_DIRECTOR(), made at scene start): the cut-scene timeline director,
// which plays scripted scenes with the scene's camera manager over the two UI canvases (all borrowed).
#include "foundation/Engine.h"

namespace engine {
class Canvas;
}

namespace ballpark {

class CameraManager;

class TPTimelineDirector {
public:
    TPTimelineDirector() = default;
    virtual ~TPTimelineDirector() = default;

    void SetCameraManager(CameraManager* cameraManager) { m_CameraManager = cameraManager; }
    void SetCanvas(Canvas* canvas, Canvas* upperCanvas) {
        m_Canvas = canvas;
        m_UpperCanvas = upperCanvas;
    }
    CameraManager* CAMERA_MANAGER() const { return m_CameraManager; }
    Canvas* CANVAS() const { return m_Canvas; }
    Canvas* UPPER_CANVAS() const { return m_UpperCanvas; }

private:
    CameraManager* m_CameraManager = nullptr;
    Canvas* m_Canvas = nullptr;
    Canvas* m_UpperCanvas = nullptr;
};

}  // namespace ballpark
