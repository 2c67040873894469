#pragma once
// SIQRB9AttackActionAITBL: how the computer opponent carries out each attacking action (table 93,
// eTBL_SIQRB9_ATTACK_ACTION_AI_TBL): the bunt direction by the fielders' hands, and the chance of
// the action at each league level 1 to 10. Slots by attack type, filled like the attack table.
//
// Row (65 binary bytes): the slot (byte, not kept), six direction chances, ten level chances (float32).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Engine.h"
#include "tables/QRB9_ATATCK_AI_TYPE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIQRB9AttackActionAIData {
public:
    float m_f1BL_3B = 0, m_f1BL_1B = 0;
    float m_f1BR_PR_1B = 0, m_f1BR_PR_3B = 0;
    float m_f1BR_PL_1B = 0, m_f1BR_PL_3B = 0;
    float m_lgLV1 = 0, m_lgLV2 = 0, m_lgLV3 = 0, m_lgLV4 = 0, m_lgLV5 = 0;
    float m_lgLV6 = 0, m_lgLV7 = 0, m_lgLV8 = 0, m_lgLV9 = 0, m_lgLV10 = 0;

    // m_lgLV2 to m_lgLV10 for levels 2 to 10; m_lgLV1 for any other level (0, 1, above 10).
    float CalcLeagueRate(std::uint8_t leagueLV) const;
    // Empty for a sound row; else the fault (a rate that is not a finite number).
    std::string CheckRow() const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_f1BL_3B)(m_f1BL_1B)(m_f1BR_PR_1B)(m_f1BR_PR_3B)(m_f1BR_PL_1B)(m_f1BR_PL_3B);
        io(m_lgLV1)(m_lgLV2)(m_lgLV3)(m_lgLV4)(m_lgLV5)(m_lgLV6)(m_lgLV7)(m_lgLV8)(m_lgLV9)(m_lgLV10);
    }
};

class SIQRB9AttackActionAITBL : public TBLObject {
public:
    static constexpr std::size_t ciSlotCount = static_cast<std::size_t>(QRB9_ATATCK_AI_TYPE::eQAAT_MAX);

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // Header, then for each filled slot 0 to 9 in order the slot number and the row.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of an attack type, nullptr for an empty slot; a type outside 0 to 9 throws
    // std::out_of_range.
    const SIQRB9AttackActionAIData* GetData(QRB9_ATATCK_AI_TYPE eType) const;

    std::array<std::optional<SIQRB9AttackActionAIData>, ciSlotCount> m_DataList{};
};

}  // namespace ballpark
