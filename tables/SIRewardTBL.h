#pragma once
// SIRewardTBL: what each reward id gives (table 13, eTBL_SIREWARD_TBL): an item table id and a
// count, in a dictionary by reward id held by the table object.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/SD_REWARD_INFO.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIRewardTBL : public TBLObject {
public:
    // Text and binary rows: m_UID, m_ItemTBLID (uint32), m_Count (int32); 12 bytes.
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // Puts the row of the reward id, or nullptr, into rewardInfo; for an absent id it writes the red
    // error line "SIRewardTBL ID not Exist!! ID : <id>". Returns true in both cases: test the output.
    bool FindFromTBL(std::uint32_t rewardID, const SD_REWARD_INFO*& rewardInfo) const;

    OrderedMap<std::uint32_t, SD_REWARD_INFO> m_RewardListTBL;
};

}  // namespace ballpark
