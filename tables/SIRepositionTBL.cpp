/*
 * Loads, saves and looks up the motion offsets through the shared TBLRows helpers. A load names
 * AnimID as the key member, and the row's own Serialize sets the field order in both forms.
 */
#include "tables/SIRepositionTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIRepositionTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_RepositionList, &SIRepositionData::AnimID);
    return true;
}

void SIRepositionTBL::Destroy() {}

void SIRepositionTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_RepositionList); }

void SIRepositionTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_RepositionList, &SIRepositionData::AnimID);
}

// A miss overwrites data with null as well as returning false, so a pointer from an earlier lookup
// does not survive.
bool SIRepositionTBL::FindFromTBL(std::int32_t animID, const SIRepositionData*& data) const {
    data = m_RepositionList.Find(animID);
    return data != nullptr;
}

}  // namespace ballpark
