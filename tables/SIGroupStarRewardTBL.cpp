/*
 * Loads, saves and searches the star reward rows, with TBLRows doing the file work for both
 * formats. The lookup walks the whole list in file order, so a step's rows need not be adjacent,
 * but their thresholds must rise from row to row.
 */
#include "tables/SIGroupStarRewardTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIGroupStarRewardTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_GroupStarRewardTBL);
    return true;
}

void SIGroupStarRewardTBL::Destroy() {}

void SIGroupStarRewardTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_GroupStarRewardTBL); }

void SIGroupStarRewardTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_GroupStarRewardTBL); }

std::uint32_t SIGroupStarRewardTBL::GetRewardIDByMyCount(std::uint8_t /*btLevel*/, std::uint8_t btNationStep,
                                                         std::uint16_t usMyCount, std::uint16_t& usGoalCount,
                                                         const GROUP_STAR_REWARD_INFO*& pData) const {
    usGoalCount = 0;
    pData = nullptr;
    for (const GROUP_STAR_REWARD_INFO& row : m_GroupStarRewardTBL) {
        if (row.m_GroupStep != btNationStep) continue;
        // Set before the thresholds are tested, so a fully reached chain still leaves its last row
        // here.
        pData = &row;
        for (std::size_t k = 0; k < row.usNeedCount.size(); ++k) {
            // A count equal to a threshold has reached it: with needs 10 and 20, a count of 10
            // gives goal 20.
            if (usMyCount < row.usNeedCount[k]) {
                usGoalCount = row.usNeedCount[k];
                return row.uiRewardID[k];
            }
        }
    }
    return 0;
}

}  // namespace ballpark
