#pragma once
// TPU_RewardPackage: the main lobby's bar of package boxes on "ContentsGroup/Root/MainContents/
// PackageGroup": four reward slots (packages won in matches that unlock over time, or open at once
// for gems), the free box that refills on a timer, the advert box of the rewarded-advert ladder, the
// win-ball box that fills with wins, and the league-up and event banners of the shop's timed offers.
// It only draws: the slots live in the item manager, the ladder in AdsManager, the offers in
// ShopProductManager; the lobby owns the buttons, the requests and the detail popup.
//
// The open-now price of an unlocking box falls with the time left and never exceeds the row's full
// gems (PackageOpenPrice), drawn or refreshed. The advert box's cool-down gauge is the share of the
// cool-down the server sent that has passed.
#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/shop/EVENT_PRODUCT_PACKAGE.h"

namespace ballpark {

class PACKAGE_SLOT_ITEM;

// A reward slot box or the free box.
class UI_ELEMENT_REWARD_PACKAGE {
public:
    void SetUIObjectForReward(Transform* root);
    void SetUIObjectForFree(Transform* root);
    void SetUIObjectForAD(Transform* root);
    void SetActive(bool bActive);

    Ref<Transform> m_Root;
    Ref<engine::Image> m_BG;
    Ref<engine::RawImage> m_Icon;
    Ref<GameObject> m_Icon2;
    Ref<engine::Text> m_Name;
    Ref<engine::Text> m_Desc;
    Ref<GameObject> m_TimerGroup;
    Ref<engine::Text> m_OpenCash;
    Ref<engine::Text> m_RemainTime;
    Ref<engine::Image> m_PackageLv;
    Ref<engine::Slider> m_TimeGauge;
    Ref<engine::Animator> m_StateAni;
};

// The win-ball box.
class UI_ELEMENT_REWARD_PACKAGE2 {
public:
    void SetUIObjectForWinBall(Transform* root);

    Ref<Transform> m_Root;
    Ref<GameObject> m_Icon2;
    Ref<engine::Text> m_Desc;
    Ref<GameObject> m_TimerGroup;
    Ref<engine::Slider> m_TimerGauge;
    Ref<engine::Text> m_RemainTime;
    Ref<engine::Animator> m_StateAni;
};

// The advert box: the cool-down ("TimerGroup") or the views ("CountGroup"), each a slider with a
// "Text" child.
class UI_ELEMENT_REWARD_AD {
public:
    void SetUIObject(Transform* root);

    Ref<Transform> m_Root;
    Ref<GameObject> m_TimerGroup;
    Ref<engine::Slider> m_TimerGauge;
    Ref<engine::Text> m_TimerText;
    Ref<GameObject> m_CountGroup;
    Ref<engine::Slider> m_CountGauge;
    Ref<engine::Text> m_CountText;
};

class TPU_RewardPackage : public TPUIObject {
public:
    static constexpr std::uint32_t kOpenText = 1100163;
    static constexpr std::uint32_t kLockedText = 1100164;
    static constexpr std::uint32_t kLockedWhileUnlockingText = 1100165;
    static constexpr std::uint8_t kAdsLadder = 7;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_REWARD_PACAGE; }
    bool IsActive() const;

    void FillData();
    void FillData_RewardPackage(int index, const PACKAGE_SLOT_ITEM& item, bool bUnlockSlot);
    void FillData_EmptyPackage(int index, bool bEmpty);
    void FillData_FreePackage(const PACKAGE_SLOT_ITEM& item);
    void FillData_ADPackage();
    void FillData_WinBallPackage(const PACKAGE_SLOT_ITEM& item);
    void UpdateRemainTime();
    void UpdateRemainTime_ADPackage();
    void ProductRemainTime();
    void ProductPackageActive(PRODUCT_PACKAGE_TYPE /*eType*/) {}

    const UI_ELEMENT_REWARD_PACKAGE& REWARD_BOX(int index) const { return m_RewardPacage[static_cast<std::size_t>(index)]; }
    const Ref<GameObject>& EMPTY_BOX(int index) const { return m_EmptyPackage[static_cast<std::size_t>(index)]; }
    const UI_ELEMENT_REWARD_PACKAGE& FREE_BOX() const { return m_FreePackage; }
    const UI_ELEMENT_REWARD_AD& AD_BOX() const { return m_ADPackage; }
    const UI_ELEMENT_REWARD_PACKAGE2& WINBALL_BOX() const { return m_WinBallPacage; }
    EVENT_PRODUCT_PACKAGE& BANNER(int index) { return m_eventProduct[static_cast<std::size_t>(index)]; }

private:
    Ref<Transform> m_Root;
    std::array<Ref<GameObject>, 4> m_EmptyPackage;
    std::array<UI_ELEMENT_REWARD_PACKAGE, 4> m_RewardPacage;
    UI_ELEMENT_REWARD_PACKAGE m_FreePackage;
    UI_ELEMENT_REWARD_AD m_ADPackage;
    UI_ELEMENT_REWARD_PACKAGE2 m_WinBallPacage;
    std::array<EVENT_PRODUCT_PACKAGE, 2> m_eventProduct;
};

}  // namespace ballpark
