#pragma once
// TMatchPlayQRB9SIMPlay: the mode of a simulated match against an AI team (first state
// eTPS_QRB9_SIMPLAY_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9SIMPlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
