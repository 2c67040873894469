/*
 * Picks a pitch course by adding up the weights in course order until the sum passes one random
 * draw, with eTC_C as the fallback.
 */
#include "tables/BallCourseRateData.h"

#include "engine/random/Random.h"
#include "tables/THROW_COURSE.h"

namespace ballpark {

std::int32_t BallCourseRateData::CalcThrowCourse() const {
    const int a = Random::Range(1, 101);
    int sum = 0;
    for (std::size_t course = 0; course < m_CourseRate.size(); ++course) {
        if (m_CourseRate[course] == 0) continue;
        sum += m_CourseRate[course];
        if (a < sum) return static_cast<std::int32_t>(course);
    }
    return static_cast<std::int32_t>(THROW_COURSE::eTC_C);
}

}  // namespace ballpark
