#pragma once
// The registry of the 101 data tables, looked up by TBL id.
// (Least form: the table work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TBLManager {
public:
    TBLManager() = default;
    virtual ~TBLManager() = default;
    // Builds every table class by id and loads it, from the binary form when bLoadBinary is set.
    bool Initilaize(bool bLoadBinary);
};

}  // namespace ballpark
