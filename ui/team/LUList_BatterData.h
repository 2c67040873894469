#pragma once
// LUList_BatterData: a batter row of the line-up list: the row's fields and their reset.
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include <string>

namespace ballpark { class PlayerCard; }

namespace ballpark {

class LUList_BatterData : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // Order and level 0, no card, empty texts.
    void Initialize() {
        m_BattingOrder = 0;
        m_Level = 0;
        m_PlayerCard = nullptr;
        m_PlayerName.clear();
        m_Position.clear();
    }

    int m_BattingOrder = 0;
    int m_Level = 0;
    PlayerCard* m_PlayerCard = nullptr;
    std::string m_PlayerName;
    std::string m_Position;
};

}  // namespace ballpark
