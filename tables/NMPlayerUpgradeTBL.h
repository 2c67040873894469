#pragma once
// NMPlayerUpgradeTBL: the cards and cost of an upgrade by level and grade (table 69,
// eTBL_NMPLAYER_UPGRADE_TBL). The row at position k holds the upgrade from level k + 1; its five
// columns are grades 1 to 5.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

struct NM_PLAYER_UPGRADE_DATA {
    std::uint8_t m_Level = 0;  // as the file writes it; the lookups go by position
    std::array<std::int32_t, 5> m_CardCount{};
    std::array<std::int32_t, 5> m_Cost{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_Level);
        for (std::size_t g = 0; g < m_CardCount.size(); ++g) io(m_CardCount[g])(m_Cost[g]);
    }

    bool operator==(const NM_PLAYER_UPGRADE_DATA&) const = default;
};

class NMPlayerUpgradeTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    // Writes the rows, then the notice "<path> Save Complete!!".
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // Entry grade - 1 of the row of level - 1 for grade 1 to 5 and level 1 to row count; else 0.
    std::int32_t GetUpgradeCardCount(std::uint8_t grade, std::uint8_t level) const;
    std::int32_t GetUpgradeCost(std::uint8_t grade, std::uint8_t level) const;
    // The row of level - 1 for level 1 to row count - 1: the last row is not handed out here.
    const NM_PLAYER_UPGRADE_DATA* GetUpgradeData(std::uint8_t level) const;
    // Row count + 1.
    std::int32_t GetMaxLevel() const { return static_cast<std::int32_t>(m_PlayerUpgradeTBL.size()) + 1; }

    std::vector<NM_PLAYER_UPGRADE_DATA> m_PlayerUpgradeTBL;

private:
    const NM_PLAYER_UPGRADE_DATA* CountRow(std::uint8_t grade, std::uint8_t level) const;
};

}  // namespace ballpark
