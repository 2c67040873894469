#pragma once
// An advert SDK adapter: a scene component referenced by the resource facade, TINFO::ads().
// It shows no adverts: the component holds nothing.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class QrbAdsManager : public Cloneable<QrbAdsManager> {};

}  // namespace ballpark
