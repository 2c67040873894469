#pragma once
// What the last table loads read: the rows each load gave and the time it took, for the start-up
// report. The row readers of both forms count into the load that is running, and the binary
// loaders note a table file that is missing, which the registry refuses.
#include <array>
#include <cstddef>
#include <string>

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
    // Called by a loader for a row it read and does not keep: the count is of the rows a table holds.
    static void DropRow() {
        if (s_rows > 0) --s_rows;
    }
    // Called by the binary loaders for a table file that is not there.
    static void NoteMissing(const std::string& name) {
        if (s_missing.empty()) s_missing = name;
    }
    // Starts counting for the next load.
    static void Begin() {
        s_rows = 0;
        s_missing.clear();
    }
    // Rows counted since the last Begin.
    static std::size_t Rows() { return s_rows; }
    // The first table file found missing since the last Begin; empty when none.
    static const std::string& Missing() { return s_missing; }

private:
    static inline thread_local std::size_t s_rows = 0;
    static inline thread_local std::string s_missing;
};

}  // namespace ballpark
