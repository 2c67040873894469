#pragma once
// AUDData: one seat of the stands, drawn as one figure mesh: its box (centred on the seat), rotation,
// material, figure kind and seating block. A pooled record (eCT_CROWDDATA): the pool resets it with
// Initialize whenever it is taken.
#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

namespace ballpark {

class AUDData : public TBAECacheObject {
public:
    // The size of a seat's box.
    static constexpr float kSeatWidth = 0.7f;
    static constexpr float kSeatHeight = 2.0f;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // No object or material, not alive or active, figure kind and block 0.
    void Initialize() {
        go = nullptr;
        bAlive = false;
        bActive = false;
        Mat = nullptr;
        crowdIndex = 0;
        groupIndex = 0;
    }

    // Turns the seat to face along the level direction from its centre to (x, 0, z), world up; the
    // height y is not used.
    void LookAt(float x, float /*y*/, float z) {
        audRot = Quaternion::LookRotation((Vector3(x, 0.0f, z) - audBound.center).normalized());
    }

    GameObject* go = nullptr;
    Bounds audBound{Vector3::zero(), Vector3(kSeatWidth * 0.5f, kSeatHeight * 0.5f, kSeatWidth * 0.5f)};
    Quaternion audRot = Quaternion::identity();
    std::shared_ptr<Material> Mat;
    int32_t crowdIndex = 0;
    int32_t groupIndex = 0;
    bool bAlive = false;
    bool bActive = false;
};

}  // namespace ballpark
