#pragma once
// One entry of the developer tools' content list.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE CONTENTS_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/CONTENTS_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class ContentsData {
public:
    CONTENTS_TYPE m_eContentsType = CONTENTS_TYPE::eCT_NONE;
};

}  // namespace ballpark
