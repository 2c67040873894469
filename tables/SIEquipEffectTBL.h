#pragma once
// SIEquipEffectTBL: equipment effects, four (type, value) pairs by effect id (table 35,
// eTBL_SIEQUIP_EFFECT_TBL). The dictionary is shared by every object of the class; a new object
// replaces it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_EQUIP_EFFECT_INFO {
    std::uint32_t m_UID = 0;
    std::array<std::uint8_t, 4> m_Type{};
    std::array<std::uint8_t, 4> m_Value{};

    // The id, then the pairs (type j, value j).
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (std::size_t j = 0; j < m_Type.size(); ++j) io(m_Type[j])(m_Value[j]);
    }
    bool operator==(const SI_EQUIP_EFFECT_INFO&) const = default;
};

class SIEquipEffectTBL : public TBLObject {
public:
    using EffectList = OrderedMap<std::uint32_t, SI_EQUIP_EFFECT_INFO>;

    SIEquipEffectTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The effect row, or nullptr.
    static const SI_EQUIP_EFFECT_INFO* GetEquipEffectData(std::uint32_t effectID) {
        return m_EquipEffectTBL().Find(effectID);
    }

    static EffectList& m_EquipEffectTBL() { return decltype(m_Shared)::Get(); }

private:
    TBLStaticContainer<SIEquipEffectTBL, EffectList> m_Shared;
};

}  // namespace ballpark
