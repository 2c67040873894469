#include "tables/SIQRB9PickOffAITBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIQRB9PickOffAITBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_DataList, &SIQRB9PickOffAIData::m_UID);
    return true;
}

void SIQRB9PickOffAITBL::Destroy() {}

void SIQRB9PickOffAITBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_DataList); }

void SIQRB9PickOffAITBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_DataList, &SIQRB9PickOffAIData::m_UID);
}

const SIQRB9PickOffAIData* SIQRB9PickOffAITBL::GetData(std::uint8_t outCount, RUNNER_EXIST_TYPE runnerExist) const {
    if (outCount > 2) return nullptr;
    return m_DataList.Find(MakeKey(outCount, static_cast<std::int32_t>(runnerExist)));
}

}  // namespace ballpark
