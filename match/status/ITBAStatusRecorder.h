#pragma once
// ITBAStatusRecorder: where the action brains hand the statuses they end. The running match's status
// recorder (TBARecoder) is one; a brain reaches the one of its play state's match through the play
// state's context (MatchContext::StatusRecorder), none outside a match or in a mode without one.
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
