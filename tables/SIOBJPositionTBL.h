#pragma once
// SIOBJPositionTBL: the fixed positions of bases, batter's boxes, dugouts and umpires in metres, home
// plate at the origin (table 66, eTBL_SIOBJPOSITION_TBL), indexed by OBJECT_POSITION. Text form:
// exactly the first 15 lines, field 0 a label, fields 1 to 3 x, y, z. Binary form: the header, then
// 15 entries of x, y, z float32 (187 bytes written).
#include <array>
#include <string>

#include "engine/math/Vector3.h"
#include "tables/RuleTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIOBJPositionTBL : public TBLObject {
public:
    static constexpr int kCount = 15;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The position of a slot; an index outside 0 to 14 throws std::out_of_range.
    Vector3 GetData(OBJECT_POSITION index) const;

    std::array<Vector3, 15> m_PositionList{};
};

}  // namespace ballpark
