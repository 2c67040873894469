#pragma once
// POSTYPE_MANAGER: one seating block of the crowd: whether the cull camera sees it this frame, its
// seats (owned by the figure kinds' lists) and the box around them.
#include <vector>

#include "engine/render/Mesh.h"
#include "foundation/Engine.h"
#include "presentation/stadium/AUDData.h"

namespace ballpark {

struct POSTYPE_MANAGER {
    bool m_bActive = true;
    std::vector<AUDData*> m_List;
    Bounds m_Bound;
    bool m_bDrawBound = false;

    void AddData(AUDData* data) { m_List.push_back(data); }
    void Clear() { m_List.clear(); }
};

}  // namespace ballpark
