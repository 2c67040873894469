#pragma once
// The empty marker of objects that can travel as the object of a play event or an engine parameter:
// match players, timeline messages, timeline brains and the ball flight models (the lowest of them,
// which is why it lives here).
#include "foundation/Engine.h"

namespace ballpark {

class TBEObject {
public:
    virtual ~TBEObject() = default;
};

}  // namespace ballpark
