#pragma once
// NMAchievementTBL: the achievements (table 96, eTBL_NMACHIEVEMENT_TBL): chains of steps by group,
// what each counts, the count to reach and the reward, in a dictionary by achievement id.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/E_ACHIEVEMENT_CATEGORY.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"
#include "tables/REWARD_TYPE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class NM_ACHIEVEMENT_INFO {
public:
    std::uint32_t m_UID = 0;
    std::uint8_t m_Category = 0;      // an E_ACHIEVEMENT_CATEGORY
    std::uint16_t m_GroupID = 0;      // the chain
    std::uint8_t m_Condition = 0;     // an E_ACHIEVEMENT_CONDITION_TYPE
    std::uint8_t m_Level = 0;         // the step within the chain
    std::uint32_t m_NextUID = 0;      // the chain's next achievement
    std::uint32_t m_TitleStrID = 0;
    std::uint32_t m_DescStrID = 0;
    std::uint32_t m_ConditionCount = 0;
    std::uint8_t m_RewardType = 0;    // a REWARD_TYPE
    std::uint32_t m_RewardValue = 0;  // the amount, or the package's item id

    // 11 fields; 30 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Category)(m_GroupID)(m_Condition)(m_Level)(m_NextUID)(m_TitleStrID)(m_DescStrID)(m_ConditionCount)(
            m_RewardType)(m_RewardValue);
    }
    bool operator==(const NM_ACHIEVEMENT_INFO&) const = default;
};

class NMAchievementTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The achievement, or nullptr.
    const NM_ACHIEVEMENT_INFO* GetAchievementData(std::uint32_t achievementID) const;

    OrderedMap<std::uint32_t, NM_ACHIEVEMENT_INFO> m_AchievementTBL;
};

}  // namespace ballpark
