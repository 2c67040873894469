#pragma once
// TMatchPlayQRB9RTPlay: the mode of a real-time match against another player (first state
// eTPS_QRB9_RTPLAY_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9RTPlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
