#pragma once
// The back key of the lobby: popup, scene and direct-menu back targets.
// It holds the back-target records, which nothing fills.
#include <vector>

#include "foundation/Engine.h"
#include "foundation/SAVED_BACK_KEY_DATA.h"

namespace ballpark {

class AndroidBackKeyManager {
public:
    AndroidBackKeyManager() = default;
    virtual ~AndroidBackKeyManager() = default;

    std::vector<SAVED_BACK_KEY_DATA> m_PopupBackKeyList;
    std::vector<SAVED_BACK_KEY_DATA> m_SceneBackKey;  // one per scene; sized by the screen-flow work
    SAVED_BACK_KEY_DATA m_DirectMenu;
};

}  // namespace ballpark
