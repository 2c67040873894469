#pragma once
// TPU_IGSkipState: the skip indicator of an online match: one check mark per side (the toggles
// "AwayUser" and "HomeUser" under the "SkipButton" object) showing which player has asked to skip
// the presentation that runs. The marks only display the online match manager's ready flags
// (RTPlayManager::GetReady); the skip request is the screen's skip button.
//
//     skip.SetUIObject(normalCanvas->Find("SkipButton"));
//     skip.SetActive(true);
//     skip.UpdateSkipInfo();
#include <array>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGSkipState : public TPUIObject {
public:
    TPU_IGSkipState() = default;

    // Keeps the root and binds the two marks (index 0 away, 1 home).
    void SetUIObject(Transform* root) override;
    // Shows or hides the root, only when that changes it.
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_SKIP_STATE; }

    // Moves the root under another parent, keeping its local placement.
    void SetParent(RectTransform* parent);
    // Destroys the root at once and forgets it.
    void Destory();
    // Each mark on when that side's ready flag is set; both off without an online match manager.
    void UpdateSkipInfo();

    Transform* ROOT() const { return m_RootObj.get(); }
    engine::Toggle* SkipInfo(int side) const { return m_SkipInfo[static_cast<size_t>(side)].get(); }

private:
    Ref<Transform> m_RootObj;
    std::array<Ref<engine::Toggle>, 2> m_SkipInfo;
};

}  // namespace ballpark
