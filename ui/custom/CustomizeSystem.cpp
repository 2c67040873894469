#include "ui/custom/CustomizeSystem.h"

#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

bool CustomizeSystem::Initialize() {
    DataReadManager* facade = TINFO::data();
    GameObject* instance = facade ? facade->LoadObject(m_PrefabName) : nullptr;
    if (!instance) return false;
    m_Instance = instance;
    return true;
}

}  // namespace ballpark
