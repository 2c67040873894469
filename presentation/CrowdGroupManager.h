#pragma once
// The 3D crowd: a scene component, TINFO::CROWD_MANAGER().
// (Least form: the presentation work fills this class in place.)
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CrowdGroupManager : public Cloneable<CrowdGroupManager> {};

}  // namespace ballpark
