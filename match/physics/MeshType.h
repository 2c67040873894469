#pragma once
// MeshType: the surface marker on a stadium collider's scene object. The ball flight reads it from
// the object a ray hits to decide whether the ball bounces, stops or leaves the park; a collider
// without one counts as nothing. It is data only: a plain component, which the frame loop does not
// step.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE MESH_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/physics/MESH_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class MeshType : public Cloneable<MeshType, Component> {
public:
    MeshType() = default;
    explicit MeshType(MESH_TYPE type) : m_MeshType(type) {}

    MESH_TYPE m_MeshType = MESH_TYPE::eMT_NONE;
};

}  // namespace ballpark
