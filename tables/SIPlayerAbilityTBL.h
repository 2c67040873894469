#pragma once
// SIPlayerAbilityTBL: the condition sets of the skills (table 26, eTBL_SIPLAYER_ABILITY_TBL), by
// condition id. The dictionary is shared by every instance of the class (see TBLStaticContainer).
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/SkillTypes.h"
#include "tables/TBLStaticContainer.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SIPLAYER_ABILITY {
    std::uint32_t m_UID = 0;
    std::string m_Name;  // neither file form fills it
    SKILL_CHECK_TIMING_TYPE m_TimingType = SKILL_CHECK_TIMING_TYPE::E_DEFAULT;
    // Up to three conditions; an entry below 1 is an empty place.
    std::array<SKILL_CONDITION_TYPE, 3> m_Condition{};
    std::array<std::int32_t, 3> m_ConditionValue{};

    // The timing and each condition are one byte in both file forms.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        TBLFieldAs<std::uint8_t>(io, m_TimingType);
        for (std::size_t k = 0; k < m_Condition.size(); ++k) {
            TBLFieldAs<std::uint8_t>(io, m_Condition[k]);
            io(m_ConditionValue[k]);
        }
    }

    bool operator==(const SIPLAYER_ABILITY&) const = default;
};

class SIPlayerAbilityTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The condition set; none when absent (no message).
    static const SIPLAYER_ABILITY* GetData(std::uint32_t abilityID);
    static OrderedMap<std::uint32_t, SIPLAYER_ABILITY>& AbilityList() { return Rows::Get(); }

private:
    using Rows = TBLStaticContainer<SIPlayerAbilityTBL, OrderedMap<std::uint32_t, SIPLAYER_ABILITY>>;
    Rows m_AbilityList;
};

}  // namespace ballpark
