#pragma once
// TMatchPlayQRB9RTPlayAI: the real-time match's twin against a computer-controlled substitute (first state
// eTPS_QRB9_RTPLAY_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9RTPlayAI : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
