#pragma once
// SIQRB9BatterAITBL: how the computer-controlled batter swings at each count, by league level
// (table 100, eTBL_BATTER_AI_TBL). Slots 0 to 10, filled like the attack table.
//
// Row (21 binary bytes): the slot (byte, not kept), the twelve count rates 0S0B to 2S3B (byte), the
// top and bottom of the contact point's move speed (float32).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIQRB9BatterAIData {
public:
    std::uint8_t m_0S0B = 0, m_0S1B = 0, m_0S2B = 0, m_0S3B = 0;
    std::uint8_t m_1S0B = 0, m_1S1B = 0, m_1S2B = 0, m_1S3B = 0;
    std::uint8_t m_2S0B = 0, m_2S1B = 0, m_2S2B = 0, m_2S3B = 0;
    float m_fContactMoveSpeedMax = 0;
    float m_fContactMoveSpeedMin = 0;

    // Empty for a sound row; else the fault (a move speed that is not a finite number).
    std::string CheckRow() const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_0S0B)(m_0S1B)(m_0S2B)(m_0S3B)(m_1S0B)(m_1S1B)(m_1S2B)(m_1S3B)(m_2S0B)(m_2S1B)(m_2S2B)(m_2S3B);
        io(m_fContactMoveSpeedMax)(m_fContactMoveSpeedMin);
    }
};

class SIQRB9BatterAITBL : public TBLObject {
public:
    static constexpr std::size_t ciMaxLeagueLevel = 11;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // Header, then for each filled slot 0 to 10 in order the slot number and the row.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of a level, nullptr for an empty slot; a level above 10 throws std::out_of_range.
    const SIQRB9BatterAIData* GetData(std::uint8_t leagueLV) const;

    std::array<std::optional<SIQRB9BatterAIData>, ciMaxLeagueLevel> m_DataList{};
};

}  // namespace ballpark
