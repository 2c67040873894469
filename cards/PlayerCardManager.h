#pragma once
// The user's card collection and line-up, reached as R27_GLOBAL::PLAYERCARD_MANAGER().
// (Least form: the empty containers; the card work fills this class in place.)
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "cards/PlayerCard.h"
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCardManager {
public:
    PlayerCardManager() = default;
    virtual ~PlayerCardManager() = default;

    // Creates the empty containers.
    void Initialize();

    bool IsInitialized() const { return m_bInitialized; }

    std::map<uint32_t, std::unique_ptr<PlayerCard>> m_AllCardList;  // every card by card id
    std::vector<PlayerCard*> m_DefenderList;
    std::vector<PlayerCard*> m_EquipPitcherList;
    std::vector<PlayerCard*> m_EquipBatterList;
    std::vector<PlayerCard*> m_InvenList;
    std::vector<PlayerCard*> m_SortInvenList;
    std::vector<PlayerCard*> m_AutoSwapList;  // automatic swap proposals

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
