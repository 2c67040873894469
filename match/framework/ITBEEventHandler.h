#pragma once
// ITBEEventHandler: the receiver of timeline engine events (an event id and its engine object). The
// scene host and the modes implement it; none of them acts on these events.
#include <any>
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class ITBEEventHandler {
public:
    virtual ~ITBEEventHandler() = default;
    virtual void OnTEBEvent(int32_t eEvent, const std::any& tbeObj) = 0;
};

}  // namespace ballpark
