#pragma once
// The post-processing layer of a camera.
// (Least form: an enabled flag; the presentation work fills this class in place.)
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class PostProcessLayer : public Cloneable<PostProcessLayer> {};

}  // namespace ballpark
