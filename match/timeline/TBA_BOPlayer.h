#pragma once
// TBA_BOPlayer: the playback body of a recorded replay: a pooled object that holds nothing.
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

namespace ballpark {

class TBA_BOPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

};

}  // namespace ballpark
