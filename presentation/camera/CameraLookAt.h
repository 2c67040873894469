#pragma once
// CameraLookAt: turns its camera towards a point once per frame, after every other per-frame update
// (so a point the game camera director sets in a frame is looked at in that frame), and at once on
// ForceApply or ForceUpdate. The forward axis points at the point, the world's up axis is up.
//
//     look->TARGET_OBJ(body);  look->DELTA_POS({0, 1.5f, 0});  look->LOOKTYPE(LOOK_TYPE::eLT_OBJECT_ZERO);
//
// eLT_OBJECT looks at the target's position plus the offset, eLT_OBJECT_ZERO at the target's
// ground point plus the offset, eLT_POS at the offset as a world point; eLT_NONE and a missing
// target leave the orientation as it is.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE LOOK_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/camera/LOOK_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class CameraLookAt : public Cloneable<CameraLookAt> {
public:
    void Awake() override;
    void Start() override { m_TR = transform(); }
    void LateUpdate() override { Apply(); }

    void TARGET_OBJ(GameObject* target) { m_Target = target; }
    void DELTA_POS(const Vector3& delta) { m_v3Delta = delta; }
    LOOK_TYPE LOOKTYPE() const { return m_eLookType; }
    void LOOKTYPE(LOOK_TYPE value) { m_eLookType = value; }

    void ForceApply() { Apply(); }
    void ForceUpdate() { Apply(); }

    Ref<GameObject> m_Target;
    LOOK_TYPE m_eLookType = LOOK_TYPE::eLT_NONE;
    // Kept with the component's settings; no step reads it.
    float m_fDamping = 1.0f;
    Ref<Transform> m_TR;
    Vector3 m_v3Delta;

private:
    void Apply();
};

}  // namespace ballpark
