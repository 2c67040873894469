#pragma once
// SIQRB9AttackAITBL: in which base and out situations the computer opponent may try each attacking
// action (table 92, eTBL_SIQRB9_ATTACK_AI_TBL), one row per attack type. A row fills the slot of its
// first field (not kept in the record); a later row for the same slot replaces the earlier one.
//
// Row (12 binary bytes): the slot, then eleven flags (byte, non-zero = allowed).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Engine.h"
#include "tables/QRB9_ATATCK_AI_TYPE.h"
#include "tables/RUNNER_EXIST_TYPE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIQRB9AttackAIData {
public:
    std::uint8_t m_btNoRunner = 0;
    std::uint8_t m_bt1B = 0, m_bt2B = 0, m_bt3B = 0;
    std::uint8_t m_bt1B2B = 0, m_bt1B3B = 0, m_bt2B3B = 0, m_bt1B2B3B = 0;
    std::uint8_t m_0OutRate = 0, m_1OutRate = 0, m_2OutRate = 0;

    // Whether the action may be tried with these runners and outs: the out flag (1 out, any other
    // non-zero count as 2 outs, 0) must be set, then the flag of the base situation (true for a
    // situation outside -1 to 6).
    bool CheckPossible(RUNNER_EXIST_TYPE runnerExist, std::uint8_t outCount) const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_btNoRunner)(m_bt1B)(m_bt2B)(m_bt3B)(m_bt1B2B)(m_bt1B3B)(m_bt2B3B)(m_bt1B2B3B);
        io(m_0OutRate)(m_1OutRate)(m_2OutRate);
    }
};

class SIQRB9AttackAITBL : public TBLObject {
public:
    static constexpr std::size_t ciSlotCount = static_cast<std::size_t>(QRB9_ATATCK_AI_TYPE::eQAAT_MAX);

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // Header, then for each filled slot 0 to 9 in order the slot number and the eleven flags.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of an attack type, nullptr for an empty slot; a type outside 0 to 9 throws
    // std::out_of_range.
    const SIQRB9AttackAIData* GetData(QRB9_ATATCK_AI_TYPE eType) const;

    std::array<std::optional<SIQRB9AttackAIData>, ciSlotCount> m_DataList{};
};

}  // namespace ballpark
