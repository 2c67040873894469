#pragma once
// TPU_MainBottomMenu: the lobby's bottom menu, five entries "BG/MenuGroup/Menu0".."Menu4" whose
// highlight is the child "On" (0 team info, 1 shop, 2 home, 3 friends); the child "new_mark" of
// entry 3 is the friend mark. It takes the menu's presses from the lobby (OnClick, true when the
// control is its own).
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_MainBottomMenu : public TPUIObject {
public:
    static constexpr int kMenuCount = 5;
    static constexpr int kTeamInfoMenu = 0;
    static constexpr int kShopMenu = 1;
    static constexpr int kHomeMenu = 2;
    static constexpr int kFriendMenu = 3;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_MAIN_BOTTOM_MENU; }

    // Only the home entry lit.
    void ResetMenu() { Light(kHomeMenu); }
    void Light(int menu);
    void SetFriendNewMark(bool bShow);
    bool OnClick(int32_t iButton);

    // The lit entry, -1 when none.
    int LitMenu() const;

private:
    Ref<Transform> m_Root;
    std::array<Ref<GameObject>, kMenuCount> m_MenuOn;
    Ref<GameObject> m_FriendNewMark;
};

}  // namespace ballpark
