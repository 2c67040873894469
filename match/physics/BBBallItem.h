#pragma once
// BBBallItem: the common base of the segments of a ball flight (the bounce arcs and the rolls),
// through which a flight hands out a segment; callers take it as the concrete type they expect.
#include "foundation/Engine.h"

namespace ballpark {

class BBBallItem {
public:
    BBBallItem() = default;
    BBBallItem(const BBBallItem&) = default;
    BBBallItem& operator=(const BBBallItem&) = default;
    virtual ~BBBallItem() = default;
};

}  // namespace ballpark
