/*
 * Loads, saves and reads the arsenal list shared by the class, with the hand number used directly
 * as a list index.
 */
#include "tables/SIPitchingArsenalTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIPitchingArsenalTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, PitchingArsenalList());
    return true;
}

void SIPitchingArsenalTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, PitchingArsenalList()); }

void SIPitchingArsenalTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, PitchingArsenalList()); }

const SIPITCHING_ARSENAL_INFO* SIPitchingArsenalTBL::GetData(std::int32_t pHand) {
    const std::vector<SIPITCHING_ARSENAL_INFO>& list = PitchingArsenalList();
    // Only the position decides; the row's own m_PitcherHand is not compared, so rows out of order
    // would answer for the wrong hand.
    if (pHand < 0 || pHand >= static_cast<std::int32_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(pHand)];
}

}  // namespace ballpark
