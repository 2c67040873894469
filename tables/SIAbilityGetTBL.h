#pragma once
// SIAbilityGetTBL: one level of a learnable skill per row (table 41, eTBL_SIABILITY_GET_TBL), by
// skill id: category, group and level, texts, level-up costs, the next level and the keys of its
// condition and effect sets. The dictionary is shared by every instance of the class (see
// TBLStaticContainer).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "tables/SkillTypes.h"
#include "tables/TBLStaticContainer.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SIABILITY_GET_INFO {
    std::uint32_t m_UID = 0;
    std::uint8_t m_Category = 0;     // a LEARN_SKILL_CATEGORY value
    std::uint8_t m_SubCategory = 0;  // for a position skill, m_SubCategory + 1 is its DEF_POSITION
    std::uint8_t m_GroupID = 0;      // the levels of one skill share a group
    std::uint8_t m_Level = 0;        // from 1
    std::uint32_t m_NameStringID = 0;
    std::uint32_t m_ConditionStringID = 0;
    std::uint32_t m_SkillDescStringID = 0;
    std::uint8_t m_LevelUpPoint = 0;
    std::uint32_t m_LevelUpItemID = 0;
    std::uint32_t m_LevelUpItemCount = 0;
    std::uint32_t m_NextSkillID = 0;
    std::uint32_t m_ConditionID = 0;  // key in SIPlayerAbilityTBL
    std::uint32_t m_EffectID = 0;     // key in SIPlayerAbilityEffectTBL

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Category)(m_SubCategory)(m_GroupID)(m_Level)(m_NameStringID)(m_ConditionStringID)(
            m_SkillDescStringID)(m_LevelUpPoint)(m_LevelUpItemID)(m_LevelUpItemCount)(m_NextSkillID)(m_ConditionID)(
            m_EffectID);
    }

    bool operator==(const SIABILITY_GET_INFO&) const = default;
};

class SIAbilityGetTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The skill row; none when absent (no message).
    static const SIABILITY_GET_INFO* GetData(std::uint32_t abilityID);
    // The ids of the first-level rows (m_Level 1) of the category (compared as a byte), in load order.
    static std::vector<std::uint32_t> GetSkillIDList(LEARN_SKILL_CATEGORY category);
    // The id of the first row, in load order, of level 1 in the group of skillID's row; 0 when
    // skillID is absent or its group has no level-1 row.
    static std::uint32_t GetFirstSkillID(std::uint32_t skillID);
    static OrderedMap<std::uint32_t, SIABILITY_GET_INFO>& AbilityGetInfoList() { return Rows::Get(); }

private:
    using Rows = TBLStaticContainer<SIAbilityGetTBL, OrderedMap<std::uint32_t, SIABILITY_GET_INFO>>;
    Rows m_AbilityGetInfoList;
};

}  // namespace ballpark
