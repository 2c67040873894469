#pragma once
// SIItemEffectMixTBL: how the summed training stat of an option type turns into a stat bonus: five
// thresholds from the highest down, each with its bonus (table 47, eTBL_SIITEM_EFFECT_MIX_TBL).
// The row at position t - 1 belongs to option type t.
//
//     int bonus = SIItemEffectMixTBL::GetItemStat(E_ITEM_TRAINING_OPTION_TYPE::eITOT_POWER, total);
//
// The list is shared by every object of the class; a new object replaces it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/ItemTypes.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_ITEM_EFFECT_MIX_INFO {
    static constexpr int kStepCount = 5;
    std::array<std::uint8_t, kStepCount> m_LimitValue{};  // thresholds, highest first
    std::array<std::uint8_t, kStepCount> m_StatValue{};   // the bonus of each threshold

    // Text: columns 0 and 1 are not read; then (threshold s, bonus s) for the five steps.
    template <class IO>
    void Serialize(IO& io) {
        io.Skip(2);
        for (int s = 0; s < kStepCount; ++s) io(m_LimitValue[s])(m_StatValue[s]);
    }
    bool operator==(const SI_ITEM_EFFECT_MIX_INFO&) const = default;
};

class SIItemEffectMixTBL : public TBLObject {
public:
    SIItemEffectMixTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The bonus of the first step (highest first) whose threshold the total reaches (total >=
    // threshold); 0 when it reaches none or the type has no row (type 0 included).
    static std::int32_t GetItemStat(E_ITEM_TRAINING_OPTION_TYPE type, std::int32_t totalTrainingStat);
    // The same test, giving the step number 1 to 5 instead; 0 when none is reached.
    static std::int32_t GetGrade(E_ITEM_TRAINING_OPTION_TYPE type, std::int32_t totalTrainingStat);

    static std::vector<SI_ITEM_EFFECT_MIX_INFO>& m_ItemEffectMixTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIItemEffectMixTBL, std::vector<SI_ITEM_EFFECT_MIX_INFO>> m_Shared;
};

}  // namespace ballpark
