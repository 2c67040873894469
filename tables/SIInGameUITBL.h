#pragma once
// SIInGameUITBL: which in-game aids are open at each league grade (table 83, eTBL_SIINGAME_UI_TBL):
// a fixed grid of 8 aids (INGAME_UI_DEFINE) by 11 grades (0 to 10). Every aid is open above grade 10.
// Text: exactly 8 lines of 11 byte fields (1 is true). Binary: the header and 88 bool bytes.
#include <array>
#include <cstdint>
#include <string>

#include "tables/INGAME_UI_DEFINE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIInGameUITBL : public TBLObject {
public:
    static constexpr int kAidCount = 8;
    static constexpr int kGradeCount = 11;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // True for a grade above 10; otherwise the grid's flag. An aid outside 0 to 7 or a negative grade
    // is a caller error (std::out_of_range).
    bool GetTBLData(INGAME_UI_DEFINE eUIDeine, std::int32_t matchGrade) const;
    // False when either grade is negative, true when either lies above 10, else whether the aid's
    // flags at the two grades differ. An aid outside 0 to 7 is a caller error (std::out_of_range).
    bool DiffData(INGAME_UI_DEFINE eUIDeine, std::int32_t matchGrade1, std::int32_t matchGrade2) const;
    // GetTBLData of the registry's table (R27_GLOBAL::TBL_MANAGER()); false before it is loaded.
    static bool UIDefine(INGAME_UI_DEFINE eUIDeine, std::int32_t matchGrade);

    std::array<std::array<bool, kGradeCount>, kAidCount> m_InGameUIData{};

private:
    const std::array<bool, kGradeCount>& Aid(INGAME_UI_DEFINE eUIDeine) const;
};

}  // namespace ballpark
