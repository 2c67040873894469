#pragma once
// SIUniformTBL: the number and name colours of a uniform part (table 25, eTBL_UNIFORM_TBL), keyed by
// the id of a uniform body (or cap) part; the colours are SITeamColorTBL ids by DEF_COLOR slot.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/enum/Enum.h"
#include "tables/TBLObject.h"

namespace ballpark {

// The colour roles of a uniform: number fill (and the tint of a customised front or cap logo),
// back number outline, back name tint, and a fourth that nothing reads.
#define ENUM_TYPE DEF_COLOR
#define ENUM_BASE int32_t
#define ENUM_DEF "tables/DEF_COLOR.def"
#include "engine/enum/EnumDefine.inc"

struct SI_UNIFORM_INFO {
    std::uint32_t m_UID = 0;
    std::int32_t m_NameIdx = 0;     // nothing reads it
    std::int32_t m_FRNumerIdx = 0;  // nothing reads it
    std::int32_t m_FLNumerIdx = 0;  // nothing reads it
    std::array<std::uint32_t, 4> m_ColorID{};

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_NameIdx)(m_FRNumerIdx)(m_FLNumerIdx)(m_ColorID); }

    // The colour id of the slot; std::out_of_range outside the four slots.
    std::uint32_t GetColor(DEF_COLOR eDColor) const;

    bool operator==(const SI_UNIFORM_INFO&) const = default;
};

class SIUniformTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The row of the part id (none when absent); always true.
    bool FindFromTBL(std::uint32_t findID, const SI_UNIFORM_INFO*& pData) const;

    OrderedMap<std::uint32_t, SI_UNIFORM_INFO> m_UniformTBL;
};

}  // namespace ballpark
