/*
 * Loads motion rows into a map keyed by PlayerMotion and hands out pointers to them.
 */
#include "tables/SIMotionIKTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIMotionIKTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_IKData_TBL, &SIMotionIKData::PlayerMotion);
    return true;
}

void SIMotionIKTBL::Destroy() {}

void SIMotionIKTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_IKData_TBL); }

void SIMotionIKTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_IKData_TBL, &SIMotionIKData::PlayerMotion);
}

// The result points at the table's own row, not a copy. A miss overwrites data with nullptr, so an
// earlier pointer does not survive.
bool SIMotionIKTBL::FindData(std::int32_t playerMotion, const SIMotionIKData*& data) const {
    data = m_IKData_TBL.Find(playerMotion);
    return data != nullptr;
}

}  // namespace ballpark
