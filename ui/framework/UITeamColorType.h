#pragma once
// UITeamColorType: marks a control of a screen template that takes a team colour: the kind of
// control and four colour bytes, both template values. It has no behaviour of its own, and opts
// out of the immediate-mode layout pass from the moment it is made.
#include <array>
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE TEAMCOLOR_CTRL_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TEAMCOLOR_CTRL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class UITeamColorType : public Cloneable<UITeamColorType> {
public:
    UITeamColorType() { useGUILayout(false); }

    TEAMCOLOR_CTRL_TYPE m_TeamColorCtrlType = TEAMCOLOR_CTRL_TYPE::E_NONE;
    std::array<std::uint8_t, 4> m_TeamColorType{};
};

}  // namespace ballpark
