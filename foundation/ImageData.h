#pragma once
// ImageData: a reference-counted handle on a scene object, the entry type of the resource facade's
// object list. The handle reads as empty once the object is destroyed elsewhere.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class ImageData {
public:
    explicit ImageData(GameObject* src) : gameObj(src) {}

    int32_t m_nRefeCnt = 1;
    Ref<GameObject> gameObj;

    // True while the held object exists; otherwise the count goes to 0 and the handle is dropped.
    bool IsValid();
    // Count 0 and the handle dropped; the object itself is left alone.
    void Destroy();
    // The held object, or none.
    GameObject* Get() const { return gameObj.get(); }
};

}  // namespace ballpark
