#pragma once
// SIBallCourseTBL: the weights of the nine pitch courses for each pitch kind and course level
// (table 46, eTBL_SIBALLCOURSE_RATE_TBL), keyed by (pitch kind + 1) x 100 + course level. Text form:
// field 0 the key, fields 1 to 9 the weights. Binary form: 13-byte rows (uint32 key, nine bytes).
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/BallCourseRateData.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIBallCourseTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The course 0 to 8 drawn from the row of that pitch kind and level; a missing row is logged in
    // red and answers 4 (the centre).
    std::int32_t GetThrowCourse(std::int32_t pitch, std::int32_t level) const;

    OrderedMap<std::uint32_t, BallCourseRateData> m_BallCourseRateTBL;
};

}  // namespace ballpark
