/*
 * Looks up pick-off chances by a key computed from outs and runners. Text and binary rows both
 * pass through Add, which checks a row before filing it under its own m_UID, and GetData rebuilds
 * that number with MakeKey.
 */
#include "tables/SIQRB9PickOffAITBL.h"

#include "tables/TBLRowCheck.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

template <class At>
void Add(OrderedMap<std::int32_t, SIQRB9PickOffAIData>& rows, SIQRB9PickOffAIData row, const At& at) {
    if (const std::string fault = row.CheckRow(); !fault.empty()) at.Fail(fault);
    // Moving a row of plain numbers copies it, so m_UID reads the same whichever argument is
    // evaluated first.
    TBLRows::Add(rows, row.m_UID, std::move(row), at);
}

}  // namespace

#define FIELD(name) {#name, name}

std::string SIQRB9PickOffAIData::CheckRow() const {
    return TBLRowCheck::Finite({FIELD(m_F_PO_1B), FIELD(m_F_PO_2B), FIELD(m_F_PO_3B), FIELD(m_L1_PO_1B),
                                FIELD(m_L1_PO_2B), FIELD(m_L1_PO_3B), FIELD(m_L2_PO_1B), FIELD(m_L2_PO_2B),
                                FIELD(m_L2_PO_3B), FIELD(m_L3_PO_1B), FIELD(m_L3_PO_2B), FIELD(m_L3_PO_3B)});
}

#undef FIELD

bool SIQRB9PickOffAITBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) { Add(m_DataList, TBLRows::ReadText<SIQRB9PickOffAIData>(row), row); });
    return true;
}

void SIQRB9PickOffAITBL::Destroy() {}

void SIQRB9PickOffAITBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_DataList); }

void SIQRB9PickOffAITBL::LoadDataBin(const std::string& tblName) {
    TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) { Add(m_DataList, TBLRows::ReadBinary<SIQRB9PickOffAIData>(in), in); });
}

const SIQRB9PickOffAIData* SIQRB9PickOffAITBL::GetData(std::uint8_t outCount, RUNNER_EXIST_TYPE runnerExist) const {
    if (outCount > 2) return nullptr;
    // One out and situation value 3 give (1 + 1) x 1000 + 3 = 2003; value -1 with no outs gives
    // 999, which no other pair shares. The search relies on m_UID alone: m_OutCount and the runner
    // flags of a row are not compared.
    return m_DataList.Find(MakeKey(outCount, static_cast<std::int32_t>(runnerExist)));
}

}  // namespace ballpark
