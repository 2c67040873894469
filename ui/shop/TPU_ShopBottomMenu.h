#pragma once
// TPU_ShopBottomMenu: the shop's bottom menu of five tabs ("BG/MenuGroup/Menu{0}", the lit state
// "On" under each), with the shop's tab (1) lit. It leaves for the main lobby, the team info screen
// and the friend screen; the rank and event tabs do nothing.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_ShopBottomMenu : public TPUIObject {
public:
    static constexpr int kMenuCount = 5;
    static constexpr int kShopMenu = 1;
    static constexpr int kFriendMenu = 3;

    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_MAIN_BOTTOM_MENU; }

    void ResetMenu();
    // True for the five tab buttons (308 to 312), which it handles.
    bool OnClick(int32_t iButton);
    // The lit tab, -1 when none.
    int LitMenu() const;

private:
    Ref<Transform> m_Root;
    std::array<Ref<GameObject>, kMenuCount> m_MenuActive;
};

}  // namespace ballpark
