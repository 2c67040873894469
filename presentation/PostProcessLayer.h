#pragma once
// The post-processing layer of a camera.
// It holds the enabled flag of a component and applies no effect.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class PostProcessLayer : public Cloneable<PostProcessLayer> {};

}  // namespace ballpark
