#pragma once
// CrowdMaterialList: the materials one crowd figure kind is drawn with, a component of the kind's
// material-list template.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CrowdMaterialList : public Cloneable<CrowdMaterialList> {
public:
    CrowdMaterialList() { useGUILayout(false); }

    std::vector<std::shared_ptr<Material>> m_MaterialList;
};

}  // namespace ballpark
