#pragma once
// RTPostRender: sits on a camera and, each time the camera has rendered, draws one full-view quad
// for every pass of the material of the scene object "RTAlpha" (its renderer's material, taken when
// the component starts). The quad is drawn with a copy of that material, made at the first render
// and kept out of saved scenes together with its shader; it runs through (0, 0, 0.1), (1, 0, 0.1),
// (1, 1, 0.1) and (0, 1, 0.1) under the unit-square orthographic projection (engine/render/GL.h).
// Without such an object, renderer or material nothing is drawn.
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class RTPostRender : public Cloneable<RTPostRender> {
public:
    static constexpr const char* kSourceObjectName = "RTAlpha";

    void Awake() override { useGUILayout(false); }
    void Start() override;
    void OnPostRender() override;

    std::shared_ptr<Material> m_Mat;
    std::shared_ptr<Material> m_ShaderMaterial;
};

}  // namespace ballpark
