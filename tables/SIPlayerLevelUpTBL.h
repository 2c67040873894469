#pragma once
// SIPlayerLevelUpTBL: the experience curve of the card levels (table 23, eTBL_SIPLAYER_LEVELUP_TBL).
// The row at position n belongs to level n (the first row is level 0).
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PLAYER_LEVELUP_INFO {
    std::int32_t m_LevelExp = 0;
    std::int32_t m_BatterMinExp = 0;
    std::int32_t m_BatterMaxExp = 0;
    std::int32_t m_BatterMaxPoint = 0;
    std::int32_t m_PitcherMinExp = 0;
    std::int32_t m_PitcherMaxExp = 0;
    std::int32_t m_PitcherMaxPoint = 0;

    // The text form starts with the level number, a byte that is checked and dropped.
    template <class IO>
    void Serialize(IO& io) {
        io.Check(std::uint8_t{});
        io(m_LevelExp)(m_BatterMinExp)(m_BatterMaxExp)(m_BatterMaxPoint)(m_PitcherMinExp)(m_PitcherMaxExp)(
            m_PitcherMaxPoint);
    }

    bool operator==(const SI_PLAYER_LEVELUP_INFO&) const = default;
};

class SIPlayerLevelUpTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    // Writes the rows, then the notice "<path> Save Complete!!".
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // m_LevelExp of the row of that level; 0 outside 0 to row count - 1.
    std::int32_t GetLevelMaxExp(std::int32_t level) const;

    std::vector<SI_PLAYER_LEVELUP_INFO> m_PlayerLevelUpExpTBL;
};

}  // namespace ballpark
