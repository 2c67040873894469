#pragma once
// The recorder of real-time plays, reached as TINFO::TBE_RECORDER().
// (Least form: the timeline work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TBE_Recorder {
public:
    TBE_Recorder() = default;
    virtual ~TBE_Recorder() = default;
    void Initialize() {}
};

}  // namespace ballpark
