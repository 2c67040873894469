#pragma once
// The rewarded video advert adapter: a scene component referenced by the resource facade,
// TINFO::ads_video().
// It shows no adverts: the component holds nothing.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class VideoAdsManager : public Cloneable<VideoAdsManager> {};

}  // namespace ballpark
