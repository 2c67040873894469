#pragma once
// CrowdData: a seat marker of the crowd authoring scene, under the crowd manager's marker root: its
// seating block and its figure kind (-1: a kind drawn at random).
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CrowdData : public Cloneable<CrowdData> {
public:
    CrowdData() { useGUILayout(false); }

    int32_t Index = 0;
    int16_t crowdIndex = -1;
};

}  // namespace ballpark
