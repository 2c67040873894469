/*
 * Picks the rate of an attacking action for a league level from one row per attack type. Loading,
 * saving and slot lookup all go through TBLSlotRows on the same array.
 */
#include "tables/SIQRB9AttackActionAITBL.h"

#include "tables/TBLRowCheck.h"
#include "tables/TBLSlotRows.h"

namespace ballpark {

float SIQRB9AttackActionAIData::CalcLeagueRate(std::uint8_t leagueLV) const {
    switch (leagueLV) {
        case 2: return m_lgLV2;
        case 3: return m_lgLV3;
        case 4: return m_lgLV4;
        case 5: return m_lgLV5;
        case 6: return m_lgLV6;
        case 7: return m_lgLV7;
        case 8: return m_lgLV8;
        case 9: return m_lgLV9;
        case 10: return m_lgLV10;
        default: return m_lgLV1;
    }
}

// FIELD(m_lgLV2) becomes the pair {"m_lgLV2", m_lgLV2}, so the name handed to the check cannot
// drift from the field it belongs to.
#define FIELD(name) {#name, name}

// Only finiteness is asked for, so a negative rate counts as sound. A float added to the class has
// to be listed here as well as in Serialize, or it goes unchecked.
std::string SIQRB9AttackActionAIData::CheckRow() const {
    return TBLRowCheck::Finite({FIELD(m_f1BL_3B), FIELD(m_f1BL_1B), FIELD(m_f1BR_PR_1B), FIELD(m_f1BR_PR_3B),
                                FIELD(m_f1BR_PL_1B), FIELD(m_f1BR_PL_3B), FIELD(m_lgLV1), FIELD(m_lgLV2), FIELD(m_lgLV3),
                                FIELD(m_lgLV4), FIELD(m_lgLV5), FIELD(m_lgLV6), FIELD(m_lgLV7), FIELD(m_lgLV8),
                                FIELD(m_lgLV9), FIELD(m_lgLV10)});
}

#undef FIELD

bool SIQRB9AttackActionAITBL::Initialize(const std::string& tblName) {
    TBLSlotRows::LoadText(tblName, m_DataList);
    return true;
}

void SIQRB9AttackActionAITBL::Destroy() {}

void SIQRB9AttackActionAITBL::SaveDataBin(const std::string& tblName) { TBLSlotRows::SaveBinary(tblName, m_DataList); }

void SIQRB9AttackActionAITBL::LoadDataBin(const std::string& tblName) { TBLSlotRows::LoadBinary(tblName, m_DataList); }

const SIQRB9AttackActionAIData* SIQRB9AttackActionAITBL::GetData(QRB9_ATATCK_AI_TYPE eType) const {
    // Widening to long long keeps the value of the type as it is, sign included, for the slot
    // lookup.
    return TBLSlotRows::Get(m_DataList, static_cast<long long>(eType), "SIQRB9AttackActionAITBL");
}

}  // namespace ballpark
