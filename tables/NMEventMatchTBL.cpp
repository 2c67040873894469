/*
 * Keeps the event leagues in a per-object dictionary keyed by m_UID and offers them singly or as a
 * list of pointers.
 */
#include "tables/NMEventMatchTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMEventMatchTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_EventMatchDataList, &EVENT_MATCH_DATA::m_UID);
    return true;
}

void NMEventMatchTBL::Destroy() {}

void NMEventMatchTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_EventMatchDataList); }

void NMEventMatchTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_EventMatchDataList, &EVENT_MATCH_DATA::m_UID);
}

bool NMEventMatchTBL::FindFromTBL(std::uint32_t findID, const EVENT_MATCH_DATA*& data) const {
    // The caller's pointer is overwritten on a miss as well, so an earlier result is lost.
    data = m_EventMatchDataList.Find(findID);
    return data != nullptr;
}

const EVENT_MATCH_DATA* NMEventMatchTBL::Find(std::uint32_t nLeageID) const { return m_EventMatchDataList.Find(nLeageID); }

std::vector<const EVENT_MATCH_DATA*> NMEventMatchTBL::GetDataList() const {
    std::vector<const EVENT_MATCH_DATA*> list;
    // The list borrows the dictionary's rows without copying them; it must not outlive this table
    // or a reload.
    for (const auto& [id, row] : m_EventMatchDataList) list.push_back(&row);
    return list;
}

}  // namespace ballpark
