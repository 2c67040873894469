/*
 * Loads, saves and finds the hand positions of throwing motions in a dictionary owned by the table
 * object. The text loader walks the rows itself, since it keeps the first row of a repeated id.
 */
#include "tables/SIThrowCatchTBL.h"

#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {

bool SIThrowCatchTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        SIThrowCatchData data = TBLRows::ReadText<SIThrowCatchData>(row);
        // Copied out first, so that the key does not depend on data, which the next call may move
        // from.
        const std::int32_t id = data.AnimID;
        m_ThrowCatchList.TryAdd(id, std::move(data));  // a later row of the same motion is ignored
    });
    return true;
}

void SIThrowCatchTBL::Destroy() {}

void SIThrowCatchTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ThrowCatchList); }

void SIThrowCatchTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_ThrowCatchList, &SIThrowCatchData::AnimID);
}

bool SIThrowCatchTBL::FindFromTBL(std::int32_t animID, const SIThrowCatchData*& data) const {
    data = m_ThrowCatchList.Find(animID);
    return data != nullptr;
}

}  // namespace ballpark
