#pragma once
// Pointer and touch handling: a scene component referenced by the resource facade, TINFO::mouse().
// (Least form: the scene-behaviour work fills this class in place.)
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class MouseManager : public Cloneable<MouseManager> {};

}  // namespace ballpark
