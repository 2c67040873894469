#pragma once
// A spline data table holding the standard weights (tools/lib/SplineWeights), loaded from memory.
#include <memory>

#include "support/tables/TBLMemorySource.h"
#include "tables/SISplineTBL.h"
#include "tools/lib/SplineWeights.h"

namespace ballpark::test {

inline std::unique_ptr<SISplineTBL> StandardSplineTable() {
    TBLMemorySource files;
    files.Put("TBL/SISplineDataTBL", SplineWeights::Image());
    ScopedTBLSource use(files);
    auto table = std::make_unique<SISplineTBL>();
    table->Initialize("TBL/SISplineDataTBL");
    return table;
}

}  // namespace ballpark::test
