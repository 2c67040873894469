#pragma once
// TPU_IGTimeMenuGroup: the time menu of the in-game screens, on the group's child "TimeMenuGroup":
// a panel holding the quit dialog. The owning group opens it with eBTC_ACTION_TIME_MENU, closes it
// with eBTC_ACTION_GAME_CONTINUE and handles eBTC_ACTION_GAME_QUIT itself; the menu shows and hides
// at once and takes no input of its own.
//
//     menu.SetUIObject(groupRoot->Find("TimeMenuGroup"));
//     menu.ShowDialog();
#include <cstdint>
#include <string>

#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGTimeMenuGroup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // No transition: the same as SetActive.
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TIME_MENU; }

    void ShowDialog() { SetActive(true); }
    void HideDialog() { SetActive(false); }
    void OnClick(int32_t) {}
    void OnValueChange(int32_t, bool) {}
    void OnValueChange(int32_t, int32_t) {}

    Transform* ROOT() const { return m_Root.get(); }

private:
    Ref<Transform> m_Root;
    Ref<engine::RectTransform> m_QuitDialog;
};

}  // namespace ballpark
