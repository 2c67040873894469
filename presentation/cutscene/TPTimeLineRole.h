#pragma once
// TPTimeLineRole: the component on a cut-scene figure that names the match player it plays
// (E_TLDIRECTOR_ACTOR_ROLE: the home or away catcher, pitcher, basemen and shortstop, first and second
// batter; eTAR_NONE for a figure that stays undressed). Set in the template.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE E_TLDIRECTOR_ACTOR_ROLE
#define ENUM_BASE int32_t
#define ENUM_DEF "presentation/cutscene/E_TLDIRECTOR_ACTOR_ROLE.def"
#include "engine/enum/EnumDefine.inc"

class TPTimeLineRole : public Cloneable<TPTimeLineRole> {
public:
    TPTimeLineRole() = default;

    E_TLDIRECTOR_ACTOR_ROLE E_ACTOR_ROLE() const { return eRole; }

    E_TLDIRECTOR_ACTOR_ROLE eRole = E_TLDIRECTOR_ACTOR_ROLE::eTAR_NONE;
};

}  // namespace ballpark
