#pragma once
// TPlayerList: a team's cards in one list laid out in fixed ranges: starting pitchers at 0-4,
// relief pitchers at 5-10, the batters in batting order at 11-19, substitute batters at 20-24 (25
// entries in a full list). The cards are set from outside (borrowed); Destroy releases them.
//
// TeamObjectManager: a registry of a team's match players whose operations do nothing.
// ListDataValue: a component carrying five values a template sets; nothing reads them.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;
class TBAEPlayer;

class TPlayerList {
public:
    void SetPlayerList(std::vector<PlayerCard*> list) { m_PlayerList = std::move(list); }
    const std::vector<PlayerCard*>& GetPlayerList() const { return m_PlayerList; }

    // Entries by range; none outside the list.
    PlayerCard* GetPitcher(int32_t i) const { return At(m_ciStartPitcherIndex + i); }
    PlayerCard* GetSubPitcher(int32_t i) const { return At(m_ciSubPitcherIndex + i); }
    PlayerCard* GetBatter(int32_t i) const { return At(m_ciBatterIndex + i); }
    PlayerCard* GetSubBatter(int32_t i) const { return At(m_ciSubBatterIndex + i); }
    // The first card among the batters and substitutes (11-24) with that table id; none.
    PlayerCard* GetBatter(uint32_t cardTblID) const;
    // The nine batters take the names in order as their costume's player name, from the first name
    // again when the list is shorter; an empty list changes nothing. The levels are not used.
    void SetBatterData(const std::vector<std::string>& names, const std::vector<int32_t>& levels);
    // Batter i takes name i, for every name that has a batter entry. The levels are not used.
    void SetDerbyBatterData(const std::vector<std::string>& names, const std::vector<int32_t>& levels);
    // Releases every card's arrays (PlayerCard::Destory) and empties the list.
    void Destroy();

private:
    PlayerCard* At(int32_t index) const;

    static constexpr int32_t m_ciStartPitcherIndex = 0;
    static constexpr int32_t m_ciSubPitcherIndex = 5;
    static constexpr int32_t m_ciBatterIndex = 11;
    static constexpr int32_t m_ciSubBatterIndex = 20;
    static constexpr int32_t m_ciPlayerMaxIndex = 25;

    std::vector<PlayerCard*> m_PlayerList;
};

class TeamObjectManager {
public:
    void RegistObjData(TBAEPlayer* /*player*/) {}
    void RemoveObjectData(TBAEPlayer* /*player*/) {}
    void ClearRegistData() {}
};

class ListDataValue : public Cloneable<ListDataValue> {
public:
    std::any m_DataValue, m_DataValue2, m_DataValue3, m_DataValue4, m_DataValue5;
    void Awake() override { useGUILayout(false); }
};

}  // namespace ballpark
