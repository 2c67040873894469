/*
 * Decides whether an attacking action is open in a situation, from one row of flags per attack
 * type. The text and binary loaders fill the same slot array through TBLSlotRows, so queries do
 * not depend on which file the rows came from. A caller gets the row from GetData, has to test it
 * for nullptr, and then asks CheckPossible.
 */
#include "tables/SIQRB9AttackAITBL.h"

#include "tables/TBLSlotRows.h"

namespace ballpark {

bool SIQRB9AttackAIData::CheckPossible(RUNNER_EXIST_TYPE runnerExist, std::uint8_t outCount) const {
    // The flag works as a gate, not as a chance: with one out and m_1OutRate 0 the answer is false
    // whatever the base flags hold, and 1 passes just as 100 does.
    const std::uint8_t outFlag = outCount == 1 ? m_1OutRate : outCount != 0 ? m_2OutRate : m_0OutRate;
    if (outFlag == 0) return false;
    switch (runnerExist) {
        case RUNNER_EXIST_TYPE::eRET_NONE: return m_btNoRunner != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_1B: return m_bt1B != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_2B: return m_bt2B != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_3B: return m_bt3B != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_1B_3B: return m_bt1B3B != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_1B_2B: return m_bt1B2B != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_2B_3B: return m_bt2B3B != 0;
        case RUNNER_EXIST_TYPE::eRET_RUNNER_1B_2B_3B: return m_bt1B2B3B != 0;
    }
    return true;
}

bool SIQRB9AttackAITBL::Initialize(const std::string& tblName) {
    TBLSlotRows::LoadText(tblName, m_DataList);
    return true;
}

void SIQRB9AttackAITBL::Destroy() {}

void SIQRB9AttackAITBL::SaveDataBin(const std::string& tblName) { TBLSlotRows::SaveBinary(tblName, m_DataList); }

void SIQRB9AttackAITBL::LoadDataBin(const std::string& tblName) { TBLSlotRows::LoadBinary(tblName, m_DataList); }

const SIQRB9AttackAIData* SIQRB9AttackAITBL::GetData(QRB9_ATATCK_AI_TYPE eType) const {
    return TBLSlotRows::Get(m_DataList, static_cast<long long>(eType), "SIQRB9AttackAITBL");
}

}  // namespace ballpark
