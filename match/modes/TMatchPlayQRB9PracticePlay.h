#pragma once
// TMatchPlayQRB9PracticePlay: the mode of batting and pitching practice (first states
// eTPS_QRB9_PRACTICE_BATTING_INITIALIZE and eTPS_QRB9_PRACTICE_PITCHING_INITIALIZE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9PracticePlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
