#pragma once
// LineUPItemData: the plain record behind one row of a line-up list: a title row (eLIT_SPACER with
// its text) or a player row with its selection mark. The defence page keeps its ten places as such
// records and the older inventory player list takes them as entries.
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

#define ENUM_TYPE LIST_ITEM_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/team/LIST_ITEM_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE LIST_SELECT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/team/LIST_SELECT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class LineUPItemData {
public:
    LIST_ITEM_TYPE m_eItemType = LIST_ITEM_TYPE::eLIT_DATA;
    std::string m_TitleString;
    LIST_SELECT_TYPE m_eSelectType = LIST_SELECT_TYPE::eLST_NONE;
    PlayerCard* m_PlayerCard = nullptr;  // not owned
};

}  // namespace ballpark
