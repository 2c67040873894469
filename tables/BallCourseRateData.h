#pragma once
// BallCourseRateData: the percentage weights of the nine pitch courses (THROW_COURSE order) for one
// pitch kind and course level; m_UID = (pitch kind + 1) x 100 + course level.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class BallCourseRateData {
public:
    // Draws an integer a from 1 to 100 and returns the first course (0 to 8, zero weights skipped)
    // for which a is below the running sum of the weights; 4 (eTC_C) when none qualifies.
    std::int32_t CalcThrowCourse() const;

    std::uint32_t m_UID = 0;
    std::array<std::uint8_t, 9> m_CourseRate{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_CourseRate);
    }
};

}  // namespace ballpark
