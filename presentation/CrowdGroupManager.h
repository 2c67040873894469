#pragma once
// The 3D crowd: a scene component, TINFO::CROWD_MANAGER().
// It shows no crowd: the component holds nothing.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CrowdGroupManager : public Cloneable<CrowdGroupManager> {};

}  // namespace ballpark
