/*
 * Holds one outlet pointer per engine context; Current and Use share the same slot, which starts
 * null and never owns the outlet.
 */
#include "match/realtime/VsBackNameOutlet.h"

#include "engine/context/EngineContext.h"

namespace ballpark {

namespace {

struct VsBackNameSlot {
    VsBackNameOutlet* outlet = nullptr;
};

VsBackNameSlot& Slot() { return engine::EngineContext::Current().Get<VsBackNameSlot>(); }

}  // namespace

VsBackNameOutlet* VsBackNameOutlet::Current() { return Slot().outlet; }
void VsBackNameOutlet::Use(VsBackNameOutlet* outlet) { Slot().outlet = outlet; }

}  // namespace ballpark
