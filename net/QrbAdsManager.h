#pragma once
// The first advert network's adapter: a scene component referenced by the resource facade,
// TINFO::ads(). It keeps one rewarded advert loaded ahead for each use (the advert-reward popup's
// reward, the reward packages' time reduction), shows the one its caller needs, waits about a second
// of game time for it when it is not loaded, and otherwise falls back to the second network
// (VideoAdsManager) for the rest of the run.
//
// The application id and the two unit ids are settings (SdkSettings). The network is the local
// stand-in unless another is set before the component starts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Engine.h"
#include "net/AdvertSdk.h"

namespace ballpark {

class QrbAdsManager : public Cloneable<QrbAdsManager> {
public:
    enum class enumAdsState : uint8_t {
        none = 0, Request = 1, LoadAd = 2, Show = 3, FailedToLoad = 4, Started = 5, Opening = 6,
        RewardVideoLoad = 7, RewardVideoReward = 8, LeavingApplication = 9, max = 10
    };
    enum class enumRequestType : uint8_t { reward = 0, time_reduce = 1, max = 2 };
    static constexpr float kWaitShowSec = 1.0f;
    static constexpr float kLastCheckSec = 1.5f;

    QrbAdsManager();

    void Start() override;
    void Update() override;

    // Shows an advert for the button that asked (eBTC_AD_REWARD_POPUP_REWARD or
    // eBTC_REWARD_PACK_VIEW_ADS).
    void Show_RewardVideo(BTC_TYPE eCaller);
    // Loads a fresh advert of that type's unit, unless one is being loaded.
    void AD_Request(enumRequestType eType);
    // No advert is wanted any more.
    void SetDisable();
    // Grants the reward of the advert just watched to its caller.
    void OnAdRewardSucc();
    std::shared_ptr<RewardedAd> CreateAndLoadRewardedAd(const std::string& unitId);

    void H_OnAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void H_OnAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void H_OnAdRewarded(const std::string& type, double amount);
    void H_OnAdClosed();

    // The network the adapter asks; set before the component starts.
    void SetNetwork(std::shared_ptr<RewardedAdNetwork> network) { m_Network = std::move(network); }
    RewardedAdNetwork* Network() const { return m_Network.get(); }

    enumAdsState m_eCurState = enumAdsState::none;
    enumRequestType m_eCurRequstType = enumRequestType::reward;
    std::string m_AppId;
    std::string m_UnitId_Reward;
    std::string m_UnitId_Time_Reduction;
    bool isTest = false;
    float m_bWaitShowTime = 0.0f;
    float m_bLastCheckTime = 0.0f;
    bool m_bShowRewardVideo = false;
    bool m_bGoogleAdsDisalbe = false;
    BTC_TYPE m_eCallerBtc = BTC_TYPE::eBTC_NONE;

private:
    static float GameTime();
    static std::size_t IndexOf(enumRequestType eType) { return eType == enumRequestType::reward ? 0 : 1; }
    const std::string& UnitOf(enumRequestType eType) const;
    void ShowAd(std::size_t index);
    void FallBack();

    std::shared_ptr<RewardedAdNetwork> m_Network;  // outlives the adverts it made
    std::array<std::shared_ptr<RewardedAd>, 2> m_adList;
};

}  // namespace ballpark
