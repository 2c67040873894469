#pragma once
// What the platform SDK adapters need of the UI manager and the screens they report to: the common
// popup, the UI-event queue, the loading overlay, the upper canvas the publisher's panels go under, the shop's and the options screen's handling of
// the publisher SDK's answers, and the advert callers (the advert-reward popup and the main lobby).
// The UI manager implements it and hands it to the adapters (SdkScreens::Set); without one the
// adapters show nothing and say so on the console where an answer is lost.
#include <cstdint>
#include <string>

#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/UI_EVENT.h"
#include "net/TPUI_GROUP.h"

namespace engine {
class Transform;
}

namespace ballpark {

class SdkScreens {
public:
    virtual ~SdkScreens() = default;

    virtual bool FindUI(TPUI_GROUP eGroup) const = 0;
    // To the UI manager's queue.
    virtual void PushUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
    // To the current UI group's own queue (nothing without a current group).
    virtual void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
    virtual void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) = 0;
    virtual void HideLoading() = 0;
    // The root of the UI manager's upper canvas; none while there is no canvas.
    virtual engine::Transform* GetUpperUICanvas() const = 0;

    // The shop screen (eTG_SHOP), when it exists.
    virtual void onPurchaseSuccess(const std::string& productId, const std::string& orderId) = 0;
    virtual void onPurchaseFailure() = 0;
    virtual void onPurchaseCancel() = 0;
    // The options screen (eTG_OPTION), when it exists.
    virtual void onLoginCancel() = 0;
    virtual void UpdateFBLogin() = 0;

    // The advert's caller: the advert-reward popup for eBTC_AD_REWARD_POPUP_REWARD (its
    // RewardAdsReward), the main lobby for eBTC_REWARD_PACK_VIEW_ADS (its RewardAdsReward_DescTime
    // and RewardAdsClose). RewardAdsClose ends the caller's wait for an advert that brought no reward,
    // whichever screen asked.
    virtual void RewardAdsReward(BTC_TYPE eCaller) = 0;
    virtual void RewardAdsClose(BTC_TYPE eCaller) = 0;

    // The screens of the current client context; none until the UI manager sets them.
    static SdkScreens* Get();
    static void Set(SdkScreens* screens);
};

}  // namespace ballpark
