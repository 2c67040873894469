#pragma once
// The screens as the SDK adapters see them, record-only: the groups a test opens, the popups shown,
// the UI events pushed, the upper canvas a test gives, and what each screen was told (shop answers, options updates, advert rewards
// and closed waits by caller). Installed for the current client context while it lives.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/SdkScreens.h"

namespace ballpark::test {

class FakeSdkScreens : public SdkScreens {
public:
    FakeSdkScreens() { SdkScreens::Set(this); }
    ~FakeSdkScreens() override { SdkScreens::Set(nullptr); }

    bool FindUI(TPUI_GROUP eGroup) const override { return open.count(eGroup) != 0; }
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override { events.emplace_back(eEvent, param); }
    void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) override { currentEvents.emplace_back(eEvent, param); }
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override { popups.emplace_back(text, ePopupCase); }
    void HideLoading() override { ++loadingHides; }
    engine::Transform* GetUpperUICanvas() const override { return upperCanvas; }
    void onPurchaseSuccess(const std::string& productId, const std::string& orderId) override {
        shopSuccesses.emplace_back(productId, orderId);
    }
    void onPurchaseFailure() override { ++shopFailures; }
    void onPurchaseCancel() override { ++shopCancels; }
    void onLoginCancel() override { ++optionLoginCancels; }
    void UpdateFBLogin() override { ++optionFBUpdates; }
    void RewardAdsReward(BTC_TYPE eCaller) override { rewards.push_back(eCaller); }
    void RewardAdsClose(BTC_TYPE eCaller) override { closes.push_back(eCaller); }

    std::set<TPUI_GROUP> open;
    std::vector<std::pair<UI_EVENT, uint32_t>> events;
    std::vector<std::pair<UI_EVENT, uint32_t>> currentEvents;
    std::vector<std::pair<std::string, POPUP_CASE>> popups;
    int loadingHides = 0;
    engine::Transform* upperCanvas = nullptr;
    std::vector<std::pair<std::string, std::string>> shopSuccesses;
    int shopFailures = 0;
    int shopCancels = 0;
    int optionLoginCancels = 0;
    int optionFBUpdates = 0;
    std::vector<BTC_TYPE> rewards;
    std::vector<BTC_TYPE> closes;
};

}  // namespace ballpark::test
