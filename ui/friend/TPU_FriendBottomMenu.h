#pragma once
// TPU_FriendBottomMenu: the friend screen's bottom menu ("BottomMenu") of five items by MENU_TYPE,
// the friend item lit. Its items carry the navigation buttons 1040 to 1045, which the friend screen
// handles; the friend item's new mark stays hidden.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_FriendBottomMenu : public TPUIObject {
public:
    enum class MENU_TYPE : std::int32_t { E_TEAMINFO = 0, E_SHOP = 1, e_HOME = 2, E_FRIEND = 3, E_CLAN = 4, E_MAX = 5 };
    static constexpr int kMenuCount = static_cast<int>(MENU_TYPE::E_MAX);

    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_BOTTOMMENU; }

    // Lights the friend item alone.
    void ResetMenu();
    // The lit item, -1 when none.
    int LitMenu() const;

private:
    Ref<Transform> m_Root;
    std::array<Ref<GameObject>, kMenuCount> m_MenuBtn;
    std::array<Ref<GameObject>, kMenuCount> m_MenuActive;
    Ref<GameObject> m_FriendNewMark;
};

}  // namespace ballpark
