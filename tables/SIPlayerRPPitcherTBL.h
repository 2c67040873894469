#pragma once
// SIPlayerRPPitcherTBL: the report pitch values of each world pitcher (table 5,
// eTBL_SIPLAYER_RPPITCHER), one per pitch slot, by player id.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_REPORT_PITCHER_INFO {
    std::uint32_t m_UID = 0;
    std::array<std::int8_t, 8> m_PitcherPitch{};

    template <class IO>
    void Serialize(IO& io) { io(m_UID)(m_PitcherPitch); }

    bool operator==(const SI_REPORT_PITCHER_INFO&) const = default;
};

class SIPlayerRPPitcherTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t playerID, const SI_REPORT_PITCHER_INFO*& pData) const;

    OrderedMap<std::uint32_t, SI_REPORT_PITCHER_INFO> m_PlayerReportPitcherTBL;
};

}  // namespace ballpark
