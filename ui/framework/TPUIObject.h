#pragma once
// TPUIObject: the interface of every UI widget. A widget binds its scene objects under a root by
// fixed child paths, shows and hides them at once or through its fade or delay, and names its kind
// (TPUI_TYPE). Widgets with buttons also take the button ids in an OnClick of their own.
//
//     widget.SetUIObject(groupRoot->Find("CameraTool"));
//     widget.SetActive(true);
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark {

// The kinds of widget, one value per widget class family.
#define ENUM_TYPE TPUI_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TPUI_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TPUIObject {
public:
    virtual ~TPUIObject() = default;

    // Binds the widget to its objects under the root: finds the children by path and keeps them.
    virtual void SetUIObject(Transform* root) = 0;
    // Shows or hides the widget at once.
    virtual void SetActive(bool bActive) = 0;
    // Shows or hides the widget through its fade or delay.
    virtual void DelayActive(bool bActive) = 0;
    virtual TPUI_TYPE GetUIType() const = 0;
};

}  // namespace ballpark
