/*
 * Loads formations into a map owned by the table object, keyed by m_UID, and saves them from it.
 */
#include "tables/SIFormationDataTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIFormationDataTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_FormationTBL, &SIFormationData::m_UID);
    return true;
}

void SIFormationDataTBL::Destroy() {}

void SIFormationDataTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_FormationTBL); }

void SIFormationDataTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_FormationTBL, &SIFormationData::m_UID);
}

// Overwrites data on a miss too, leaving nullptr rather than the caller's earlier pointer, which
// points into the map on success.
bool SIFormationDataTBL::FindFormationData(std::uint32_t formationID, const SIFormationData*& data) const {
    data = m_FormationTBL.Find(formationID);
    return data != nullptr;
}

}  // namespace ballpark
