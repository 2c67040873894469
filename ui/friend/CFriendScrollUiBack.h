#pragma once
// The pooled row objects of the friend screen's three tabs: a row object and its parity, true for
// an object copied from the tab's first row template (even row numbers), false for the second
// (odd row numbers). A row that goes is hidden and its record handed back to the tab's pool; the
// objects live as long as the screen.
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class CFriendScrollUiBack {
public:
    bool m_bOrign0 = false;
    Ref<GameObject> m_Obj;

    void Clear() {
        m_bOrign0 = false;
        m_Obj = nullptr;
    }
};

class CFriendListScrollUiBack : public CFriendScrollUiBack {};
class CFriendBattleScrollUiBack : public CFriendScrollUiBack {};
class CFriendMessageScrollUiBack : public CFriendScrollUiBack {};

}  // namespace ballpark
