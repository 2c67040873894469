#pragma once
// SIPlayerAbilityEffectTBL: the effect sets of the skills (table 27, eTBL_SIPLAYER_ABILITY_EFFECT_TBL),
// by effect id, with the coloured description of a set's effects. The dictionary is shared by
// every instance of the class (see TBLStaticContainer).
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/SkillTypes.h"
#include "tables/TBLStaticContainer.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct ABILITY_EFFECT_INFO {
    SKILL_EFFECT_TYPE m_Type = SKILL_EFFECT_TYPE::E_NONE;  // E_NONE: no effect
    VALUE_UP_TYPE m_ValueUptype = VALUE_UP_TYPE::E_DEFAULT;
    std::int32_t m_Value = 0;  // negative for a penalty

    template <class IO>
    void Serialize(IO& io) {
        TBLFieldAs<std::uint8_t>(io, m_Type);
        TBLFieldAs<std::uint8_t>(io, m_ValueUptype);
        io(m_Value);
    }

    bool operator==(const ABILITY_EFFECT_INFO&) const = default;
};

struct SIPLAYER_ABILITY_EFFECT {
    std::uint32_t m_UID = 0;
    SKILL_TARGET_TYPE m_TargetType = SKILL_TARGET_TYPE::E_MINE;
    std::array<ABILITY_EFFECT_INFO, 3> m_EffectInfo{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        TBLFieldAs<std::uint8_t>(io, m_TargetType);
        for (ABILITY_EFFECT_INFO& effect : m_EffectInfo) effect.Serialize(io);
    }

    bool operator==(const SIPLAYER_ABILITY_EFFECT&) const = default;
};

class SIPlayerAbilityEffectTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The effect set; an absent id logs "SIPlayerAbilityEffectTBL not find effectID = <id>" in red
    // and gives none.
    static const SIPLAYER_ABILITY_EFFECT* GetData(std::uint32_t effectID);
    // The effects with a type, back to back: "[308E07]  +5%[-]" for +5 percent, "[B20B0B]  -3[-]" for
    // -3 points; the empty text for an absent id (no message) or a set without effects.
    static std::string GetEffectDesc(std::uint32_t effectID);
    static OrderedMap<std::uint32_t, SIPLAYER_ABILITY_EFFECT>& AbilityEffectList() { return Rows::Get(); }

private:
    using Rows = TBLStaticContainer<SIPlayerAbilityEffectTBL, OrderedMap<std::uint32_t, SIPLAYER_ABILITY_EFFECT>>;
    Rows m_AbilityEffectList;
};

}  // namespace ballpark
