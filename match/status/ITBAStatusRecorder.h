#pragma once
// ITBAStatusRecorder: where the action brains hand the statuses they end. The running match's status
// recorder (TBARecoder) is one; the brains reach the current one through TINFO::CurrentStatusRecorder,
// none outside a match or in a mode without a recorder.
#include <memory>

#include "foundation/Engine.h"

namespace ballpark {

class TBAStatus;

class ITBAStatusRecorder {
public:
    virtual ~ITBAStatusRecorder() = default;
    // Takes an ended status; the recorder owns it from then on.
    virtual void PushStatus(std::unique_ptr<TBAStatus> tStatus) = 0;
};

}  // namespace ballpark
