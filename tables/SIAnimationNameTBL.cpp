/*
 * Keeps each motion's animation row under two keys, motion id and state hash. Text and binary
 * loading both pass every row through AddRow, which makes one shared object and enters it in both
 * dictionaries, so the two lookups reach the same data.
 */
#include "tables/SIAnimationNameTBL.h"

#include "tables/TBLBinary.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {

// The parameter at is the text row or binary reader being loaded, used to report a duplicate at
// its place in the file.
template <class At>
void SIAnimationNameTBL::AddRow(SIAnimationNameData row, const At& at) {
    // Both keys are checked before either insertion, so a duplicate state hash cannot leave the
    // row in the motion dictionary alone.
    if (m_AnimID_TBL.ContainsKey(row.AnimID)) at.Fail("duplicate motion id " + std::to_string(row.AnimID));
    if (m_NameID_TBL.ContainsKey(row.NameID)) at.Fail("duplicate state hash " + std::to_string(row.NameID));
    auto shared = std::make_shared<SIAnimationNameData>(std::move(row));
    // The keys are copied out first because the last insertion moves shared away, after which it
    // can no longer be read.
    const std::int32_t animID = shared->AnimID;
    const std::int32_t nameID = shared->NameID;
    m_AnimID_TBL.TryAdd(animID, shared);  // both keys are known to be free
    m_NameID_TBL.TryAdd(nameID, std::move(shared));
}

bool SIAnimationNameTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) { AddRow(TBLRows::ReadText<SIAnimationNameData>(row), row); });
    return true;
}

void SIAnimationNameTBL::Destroy() {}

void SIAnimationNameTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        // One dictionary is enough, as both hold the same rows; loading rebuilds the other.
        for (auto& entry : m_AnimID_TBL) TBLRows::Write(out, *entry.second);
    });
}

void SIAnimationNameTBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        SIAnimationNameData row = TBLRows::ReadBinary<SIAnimationNameData>(in);
        TBLRows::ReserveAtFirstRow(m_AnimID_TBL, in);
        TBLRows::ReserveAtFirstRow(m_NameID_TBL, in);
        AddRow(std::move(row), in);
    });
}

// The pointer handed out does not share ownership: it is valid only while the table keeps the row.
bool SIAnimationNameTBL::FindFromAnimIDTBL(std::int32_t animID, const SIAnimationNameData*& data) const {
    const std::shared_ptr<SIAnimationNameData>* row = m_AnimID_TBL.Find(animID);
    data = row ? row->get() : nullptr;
    return data != nullptr;
}

bool SIAnimationNameTBL::FindFromNameIDTBL(std::int32_t nameID, const SIAnimationNameData*& data) const {
    const std::shared_ptr<SIAnimationNameData>* row = m_NameID_TBL.Find(nameID);
    data = row ? row->get() : nullptr;
    return data != nullptr;
}

}  // namespace ballpark
