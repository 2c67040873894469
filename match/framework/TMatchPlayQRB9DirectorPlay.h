#pragma once
// TMatchPlayQRB9DirectorPlay: the developer mode of the match director tool (first state
// eTPS_QRB9_DIRECTOR1_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9DirectorPlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
