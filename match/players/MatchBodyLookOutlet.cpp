/*
 * Keeps one unowned outlet pointer per engine context; Use and Current share it, so it must be
 * cleared before the outlet is destroyed.
 */
#include "match/players/MatchBodyLookOutlet.h"

#include "engine/context/EngineContext.h"

namespace ballpark {

namespace {

struct MatchBodyLookSlot {
    MatchBodyLookOutlet* outlet = nullptr;
};

MatchBodyLookSlot& Slot() { return engine::EngineContext::Current().Get<MatchBodyLookSlot>(); }

}  // namespace

MatchBodyLookOutlet* MatchBodyLookOutlet::Current() { return Slot().outlet; }
void MatchBodyLookOutlet::Use(MatchBodyLookOutlet* outlet) { Slot().outlet = outlet; }

}  // namespace ballpark
