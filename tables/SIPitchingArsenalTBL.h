#pragma once
// SIPitchingArsenalTBL: one pitch arsenal per pitcher hand (table 43, eTBL_SIPITCHING_ARSENAL_TBL).
// The rows stand in PITCHER_HAND order and are looked up by position. The list is shared by every
// instance of the class: building a new instance puts a new, empty list in place.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/PlayerTypes.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SIPITCHING_ARSENAL_INFO {
    PITCHER_HAND m_PitcherHand = PITCHER_HAND::ePH_RP_OVER;  // one byte in both file forms
    std::array<std::uint32_t, 8> m_PitchList{};

    template <class IO>
    void Serialize(IO& io) {
        io.Skip();  // text column 0 is not read
        TBLFieldAs<std::uint8_t>(io, m_PitcherHand);
        io(m_PitchList);
    }

    bool operator==(const SIPITCHING_ARSENAL_INFO&) const = default;
};

class SIPitchingArsenalTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row at position pHand of the newest list; none outside the list.
    static const SIPITCHING_ARSENAL_INFO* GetData(std::int32_t pHand);
    // The newest list.
    static std::vector<SIPITCHING_ARSENAL_INFO>& PitchingArsenalList() { return List::Get(); }

private:
    using List = TBLStaticContainer<SIPitchingArsenalTBL, std::vector<SIPITCHING_ARSENAL_INFO>>;
    List m_PitchingArsenalList;
};

}  // namespace ballpark
