#pragma once
// SIBallMixPattenTBL: the seven-pitch patterns of each ball-mix level (table 45,
// eTBL_SIBALLMIX_PATTEN_TBL): list k holds the patterns of level k + 1 (levels 1 to 11) in file
// order. Text form: field 0 a label (not read), field 1 the level, fields 2 to 8 the seven steps.
// Binary form: 8-byte rows (level, seven steps) to the end; written list by list, level 1 first.
#include <array>
#include <string>
#include <vector>

#include "tables/BallMixData.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIBallMixPattenTBL : public TBLObject {
public:
    static constexpr int kLevelCount = 11;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // A pattern drawn uniformly from those of the level (level 0 counts as level 1). A level above 11,
    // or one without patterns, throws std::out_of_range.
    const BallMixData& GetBallMix(std::uint8_t level) const;

    std::array<std::vector<BallMixData>, kLevelCount> m_BallMixPattenTBL;
};

}  // namespace ballpark
