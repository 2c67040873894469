/*
 * Finds the weight row for a pitch kind and course level and lets that row draw the course.
 */
#include "tables/SIBallCourseTBL.h"

#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"
#include "tables/THROW_COURSE.h"

namespace ballpark {

bool SIBallCourseTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_BallCourseRateTBL, &BallCourseRateData::m_UID);
    return true;
}

void SIBallCourseTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_BallCourseRateTBL); }

void SIBallCourseTBL::LoadDataBin(const std::string& tblName) {
    (void)TBLRows::LoadBinary(tblName, m_BallCourseRateTBL, &BallCourseRateData::m_UID);
}

std::int32_t SIBallCourseTBL::GetThrowCourse(std::int32_t pitch, std::int32_t level) const {
    // Pitch 2 at level 5 gives 305. Levels must stay below 100, or keys run into the next pitch
    // kind: pitch 0 at level 100 gives 200, the key of pitch 1 at level 0.
    const std::uint32_t key = static_cast<std::uint32_t>((pitch + 1) * 100 + level);
    const BallCourseRateData* row = m_BallCourseRateTBL.Find(key);
    // A missing row is not fatal: the caller still gets a valid course, and the log names the
    // pitch and level that failed.
    if (row == nullptr) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 볼코스테이블 데이터를 찾을 수 없습니다!! type = " + std::to_string(pitch) +
                                                       ", level = " + std::to_string(level));
        return static_cast<std::int32_t>(THROW_COURSE::eTC_C);
    }
    return row->CalcThrowCourse();
}

}  // namespace ballpark
