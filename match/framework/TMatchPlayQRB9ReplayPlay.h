#pragma once
// TMatchPlayQRB9ReplayPlay: the developer mode of the replay tool (first state eTPS_QRB9_REPLAYTOOL_PREPARE).
// Its play is not built yet: it answers as every unbuilt mode does (TMatchPlayerPlaceholder).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerPlaceholder.h"

namespace ballpark {

class TMatchPlayQRB9ReplayPlay : public TMatchPlayerPlaceholder {};

}  // namespace ballpark
