#pragma once
// SIQRB9PitchingAITBL: how the computer opponent's pitcher chooses pitch, release and location, by
// league level (table 90, eTBL_SIQRB9_PITCHING_AI_TBL). Every level has a row: the default one where
// the file has none. A loaded row replaces the slot of its own m_LeagueLV (a later row for the same
// level wins); the writer writes the levels 1 to 10.
//
// Row (87 binary bytes): m_LeagueLV (byte), m_FBRate, the twelve strike rates 0S0B to 2S3B, the four
// release weights, the four band edges (float32), the two bands used (byte).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIQRB9PitchingAIData {
public:
    std::uint8_t m_LeagueLV = 0;
    // Chance that the pitcher picks from its fastball family rather than its breaking balls.
    float m_FBRate = 100;
    // Chance that the pitch is aimed at a strike, at each count.
    float m_0S0BRate = 100, m_0S1BRate = 100, m_0S2BRate = 100, m_0S3BRate = 100;
    float m_1S0BRate = 100, m_1S1BRate = 100, m_1S2BRate = 100, m_1S3BRate = 100;
    float m_2S0BRate = 100, m_2S1BRate = 100, m_2S2BRate = 100, m_2S3BRate = 100;
    // Weights of a perfect, good, normal and bad release.
    float m_PReleaseRate = 25, m_GReleaseRate = 25, m_NReleaseRate = 25, m_BReleaseRate = 25;
    // Edges of the aiming bands, as fractions of half the strike zone; balls lie between bands 3 and 4.
    float m_ScaleRate1 = 0.25f, m_ScaleRate2 = 0.5f, m_ScaleRate3 = 1.0f, m_ScaleRate4 = 1.3f;
    // The bands (1 to 4, 0 for none) used for strike pitches; with both set each pitch takes one.
    std::uint8_t m_AppySclae1 = 1;
    std::uint8_t m_AppySclae2 = 2;

    // The sum of the four release weights.
    float CalcPitchingRange() const;
    // The strike rate of the count for strikes 0 to 2 and balls 0 to 3; 100 for any other count.
    float CalcStrikeRateByBall(std::uint8_t strikes, std::uint8_t balls) const;
    // Empty for a sound row; else the fault: a rate that is not a finite number, a negative
    // release weight or band edge.
    std::string CheckRow() const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_LeagueLV)(m_FBRate);
        io(m_0S0BRate)(m_0S1BRate)(m_0S2BRate)(m_0S3BRate);
        io(m_1S0BRate)(m_1S1BRate)(m_1S2BRate)(m_1S3BRate);
        io(m_2S0BRate)(m_2S1BRate)(m_2S2BRate)(m_2S3BRate);
        io(m_PReleaseRate)(m_GReleaseRate)(m_NReleaseRate)(m_BReleaseRate);
        io(m_ScaleRate1)(m_ScaleRate2)(m_ScaleRate3)(m_ScaleRate4)(m_AppySclae1)(m_AppySclae2);
    }
};

class SIQRB9PitchingAITBL : public TBLObject {
public:
    static constexpr std::size_t ciMaxLeagueLevel = 11;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // Header, then the rows of the slots 1 to 10 (slot 0 is not written).
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row of a level (the default row where nothing was loaded); a level above 10 throws
    // std::out_of_range.
    const SIQRB9PitchingAIData& GetData(std::uint8_t leagueLV) const { return m_DataList.at(leagueLV); }

    std::array<SIQRB9PitchingAIData, ciMaxLeagueLevel> m_DataList{};
};

}  // namespace ballpark
