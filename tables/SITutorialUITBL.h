#pragma once
// SITutorialUITBL: where the in-game tutorial widget puts its seven frames for each tutorial step
// (table 87, eTBL_SITUTORIAL_UI_TBL), by step id. Each frame is anchored x, y, width, height:
// top 0-3, left 4-7, right 8-11, bottom 12-15, centre 16-19, message box 20-23, arrow 24-27; value
// 28 is the arrow's rotation in degrees.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SITutorialUIData {
public:
    static constexpr int FIELD_COUNT = 29;
    std::array<float, FIELD_COUNT> m_fDataList{};

    bool operator==(const SITutorialUIData&) const = default;
};

class SITutorialUITBL : public TBLObject {
public:
    // Rows: the step id (uint32), then the 29 values (float32): 30 fields, 120 bytes.
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The placement of a step, or nullptr.
    const SITutorialUIData* GetData(std::uint32_t uid) const;

    OrderedMap<std::uint32_t, SITutorialUIData> m_DataList;
};

}  // namespace ballpark
