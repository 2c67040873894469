#pragma once
// CameraFitter: forces its camera's aspect ratio to that of a fit size when it starts.
//
//     fitter->SetFitSize({16, 9});
//     fitter->UpdateSize();
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraFitter : public Cloneable<CameraFitter> {
public:
    void Awake() override { useGUILayout(false); }
    void Start() override { UpdateSize(); }

    // Stores the size; UpdateSize applies it.
    void SetFitSize(const Vector2& v2Size) { v2FitSize = v2Size; }
    // The camera's aspect ratio becomes width / height of the fit size; a size without height
    // leaves it as it is.
    void UpdateSize();
    // Finds the camera on the component's own object when none is known yet.
    void AttachCamera();

    Vector2 v2FitSize;
    Ref<Camera> m_Camera;
};

}  // namespace ballpark
