#pragma once
// TMatchPlayQRB9TUTPlay: the mode of the batting and pitching tutorials (first states
// eTPS_QRB9_TUT_BATTER_PREPARE and eTPS_QRB9_TUT_PITCHER_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9TUTPlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
