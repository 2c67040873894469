#pragma once
// SIMissionRewardTBL: the rewards for a total mission level (table 56, eTBL_SIMISSION_REWARD_TBL);
// a list in file order held by the table object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class SI_MISSION_REWARD_INFO {
public:
    std::uint32_t m_UID = 0;  // not a key
    std::uint8_t m_LimitLevel = 0;  // the highest total level this row serves
    std::array<std::uint32_t, 2> m_RewardID{};  // SIRewardTBL ids

    // Text: 5 fields, field 3 not read (the second reward id is field 4). Binary: 13 bytes.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_LimitLevel)(m_RewardID[0]);
        io.Skip();
        io(m_RewardID[1]);
    }
    bool operator==(const SI_MISSION_REWARD_INFO&) const = default;
};

class SIMissionRewardTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // nullptr for a total level of 0; else the first row whose m_LimitLevel reaches it, or nullptr.
    const SI_MISSION_REWARD_INFO* GetMissionRewardData(std::uint8_t totallevel) const;
    // The first row with that id, or nullptr.
    const SI_MISSION_REWARD_INFO* GetMissionRewardData(std::uint32_t UID) const;

    std::vector<SI_MISSION_REWARD_INFO> m_MissionRewardTBL;
};

}  // namespace ballpark
