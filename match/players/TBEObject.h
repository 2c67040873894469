#pragma once
// The empty marker of objects that can travel as the object of a play event: match players,
// timeline messages and timeline brains.
#include "foundation/Engine.h"

namespace ballpark {

class TBEObject {
public:
    virtual ~TBEObject() = default;
};

}  // namespace ballpark
