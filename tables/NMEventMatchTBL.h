#pragma once
// NMEventMatchTBL: the event leagues (table 94, eTBL_NMEVENT_MATCH_TBL): entry cost, the league
// levels that may join, the clear level and the rewards, in a dictionary by event league id.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

class EVENT_MATCH_DATA {
public:
    std::uint32_t m_UID = 0;
    std::uint8_t m_LeagueType = 0;
    std::uint32_t m_Cost = 0;
    std::uint8_t m_ClearLv = 0;
    std::uint8_t m_JoinLvMin = 0;
    std::uint8_t m_JoinLvMax = 0;
    std::uint8_t m_RewardMedal = 0;
    std::array<std::uint32_t, 10> m_RewardItemID{};  // one item id per reward slot

    // 17 fields; 53 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_LeagueType)(m_Cost)(m_ClearLv)(m_JoinLvMin)(m_JoinLvMax)(m_RewardMedal)(m_RewardItemID);
    }
    bool operator==(const EVENT_MATCH_DATA&) const = default;
};

class NMEventMatchTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // True and the row; false and nullptr when absent.
    bool FindFromTBL(std::uint32_t findID, const EVENT_MATCH_DATA*& data) const;
    // The row, or nullptr.
    const EVENT_MATCH_DATA* Find(std::uint32_t nLeageID) const;
    // A new list of every row, in dictionary order.
    std::vector<const EVENT_MATCH_DATA*> GetDataList() const;

    OrderedMap<std::uint32_t, EVENT_MATCH_DATA> m_EventMatchDataList;
};

}  // namespace ballpark
