#pragma once
// SIGroupStarRewardTBL: rewards for the stars collected in a group step (table 48,
// eTBL_SIGROUPSTAR_REWARD_TBL): five thresholds and their reward ids per row; the rows of one step
// form one chain of thresholds. A list in file order held by the table object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class GROUP_STAR_REWARD_INFO {
public:
    std::uint32_t m_UID = 0;  // not a key
    std::uint8_t m_Level = 0;
    std::uint8_t m_GroupStep = 0;
    std::array<std::uint16_t, 5> usNeedCount{};
    std::array<std::uint32_t, 5> uiRewardID{};

    // Text: at least 17 fields: id, level, step, then five (need, reward) pairs with one unread
    // column after each of the first four (fields 5, 8, 11, 14). Binary: 36 bytes, no gaps.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Level)(m_GroupStep);
        for (std::size_t k = 0; k < usNeedCount.size(); ++k) {
            io(usNeedCount[k])(uiRewardID[k]);
            if (k + 1 < usNeedCount.size()) io.Skip();
        }
    }
    bool operator==(const GROUP_STAR_REWARD_INFO&) const = default;
};

class SIGroupStarRewardTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The reward of the first threshold of the step's chain that usMyCount has not reached, with that
    // threshold in usGoalCount and its row in pData; 0 with usGoalCount 0 when every threshold is
    // reached (pData then holds the step's last row, nullptr when the step has no row). btLevel is
    // not used: the step alone selects the rows.
    std::uint32_t GetRewardIDByMyCount(std::uint8_t btLevel, std::uint8_t btNationStep, std::uint16_t usMyCount,
                                       std::uint16_t& usGoalCount, const GROUP_STAR_REWARD_INFO*& pData) const;

    std::vector<GROUP_STAR_REWARD_INFO> m_GroupStarRewardTBL;
};

}  // namespace ballpark
