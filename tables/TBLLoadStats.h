#pragma once
// What the last table loads read: the rows each load gave and the time it took, for the start-up
// report. The row readers of both forms count into the load that is running.
#include <array>
#include <cstddef>

#include "tables/TBL.h"

namespace ballpark {

struct TBLLoadStat {
    std::size_t rows = 0;
    double milliseconds = 0.0;
    bool loaded = false;
};

class TBLLoadStats {
public:
    // Called by the row readers for each row read.
    static void CountRow() { ++s_rows; }
    // Rows counted since the last Begin.
    static void Begin() { s_rows = 0; }
    static std::size_t Rows() { return s_rows; }

private:
    static inline thread_local std::size_t s_rows = 0;
};

}  // namespace ballpark
