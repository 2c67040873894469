#pragma once
// An advert SDK adapter: a scene component referenced by the resource facade, TINFO::ads().
// (Least form: the advert work fills this class in place.)
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class QrbAdsManager : public Cloneable<QrbAdsManager> {};

}  // namespace ballpark
