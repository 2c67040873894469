#pragma once
// LUList_BatterData: a row of the selectable batter line-up list, a pooled object (type
// eCT_LINEUP_LISTBATTER_DATA) reset as it is taken: its 0-based batting order, level, name and position as
// shown, and the card (borrowed).
#include <string>

#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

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
        m_BatttingOrder = 0;
        m_Level = 0;
        m_PCard = nullptr;
        m_PlayerName.clear();
        m_Position.clear();
    }
    // The card's batting order, level, main position's short name and the card; the name is
    // the display name.
    void UpdateData(PlayerCard* card);

    int m_BatttingOrder = 0;
    int m_Level = 0;
    std::string m_PlayerName;
    std::string m_Position;
    PlayerCard* m_PCard = nullptr;  // not owned
};

}  // namespace ballpark
