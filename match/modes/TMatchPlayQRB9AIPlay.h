#pragma once
// TMatchPlayQRB9AIPlay: the mode of a whole match against an AI team (first state eTPS_QRB9_AIPLAY_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9AIPlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
