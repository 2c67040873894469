/*
 * Takes a rewarded advert from a button press through loading, showing, reward and close. Start
 * loads one advert per use; Show_RewardVideo shows the matching one at once or leaves the request
 * open for Update and the load event to finish. m_bShowRewardVideo marks that open request, and
 * the advert's events clear it and move m_eCurState on. A failure or a timeout sets
 * m_bGoogleAdsDisalbe, which nothing here clears, and from then on requests go to FallBack.
 */
#include "net/QrbAdsManager.h"

#include "engine/log/Console.h"
#include "engine/time/Time.h"
#include "foundation/MouseManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/AdsManager.h"
#include "net/SdkScreens.h"
#include "net/SdkSettings.h"
#include "net/VideoAdsManager.h"

namespace ballpark {

// The settings are read once, here, so changing them later does not reach this object. The local
// network is a default that SetNetwork can replace until Start uses it.
QrbAdsManager::QrbAdsManager()
    : m_AppId(SdkSettings::Value(SdkSettings::kAdsAppId)),
      m_UnitId_Reward(SdkSettings::Value(SdkSettings::kAdsUnitReward)),
      m_UnitId_Time_Reduction(SdkSettings::Value(SdkSettings::kAdsUnitTimeReduction)),
      m_Network(std::make_shared<LocalRewardedAdNetwork>()) {}

// The game time the input manager accumulates; the engine's game time where there is none.
float QrbAdsManager::GameTime() {
    if (MouseManager* mouse = TINFO::mouse()) return mouse->m_fGamePassDeltaTime;
    return Time::time();
}

// Every type but reward maps to the time reduction unit, the same split as IndexOf, so a slot and
// its unit always agree.
const std::string& QrbAdsManager::UnitOf(enumRequestType eType) const {
    return eType == enumRequestType::reward ? m_UnitId_Reward : m_UnitId_Time_Reduction;
}

// Slots 0 and 1 must follow IndexOf. The component stays disabled until Show_RewardVideo enables
// it, as Update has work only while a request is open.
void QrbAdsManager::Start() {
    enabled(false);
    m_Network->Initialize(m_AppId);
    m_adList[0] = CreateAndLoadRewardedAd(m_UnitId_Reward);
    m_adList[1] = CreateAndLoadRewardedAd(m_UnitId_Time_Reduction);
}

// The events capture this object by plain pointer, so it has to outlive any advert that can still
// raise them.
std::shared_ptr<RewardedAd> QrbAdsManager::CreateAndLoadRewardedAd(const std::string& unitId) {
    RewardedAdEvents events;
    events.loaded = [this] { H_OnAdLoaded(); };
    events.failedToLoad = [this](const std::string& error) { HandleRewardedAdFailedToLoad(error); };
    events.opening = [this] { H_OnAdOpening(); };
    events.failedToShow = [this](const std::string& error) { HandleRewardedAdFailedToShow(error); };
    events.earnedReward = [this](const std::string& type, double amount) { H_OnAdRewarded(type, amount); };
    events.closed = [this] { H_OnAdClosed(); };
    std::shared_ptr<RewardedAd> ad = m_Network->CreateRewardedAd(unitId, std::move(events));
    ad->Load();
    return ad;
}

void QrbAdsManager::Show_RewardVideo(BTC_TYPE eCaller) {
    enabled(true);
    m_bShowRewardVideo = true;
    m_eCallerBtc = eCaller;
    m_bWaitShowTime = GameTime();
    m_bLastCheckTime = m_bWaitShowTime + kLastCheckSec;
    m_eCurState = enumAdsState::Request;
    // The popup's button uses slot 0; any other caller is treated as time reduction and uses slot
    // 1.
    m_eCurRequstType = eCaller == BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD ? enumRequestType::reward
                                                                        : enumRequestType::time_reduce;
    if (m_bGoogleAdsDisalbe) {
        FallBack();
        return;
    }
    const std::size_t index = IndexOf(m_eCurRequstType);
    if (m_adList[index] && m_adList[index]->IsLoaded()) ShowAd(index);
}

// The advert's events may replace the list entry while it shows; the local reference keeps it alive.
void QrbAdsManager::ShowAd(std::size_t index) {
    std::shared_ptr<RewardedAd> ad = m_adList[index];
    ad->Show();
}

// Settles a request that could not be shown at once. Asked at game time 10.0, it still waits at
// 11.0, and the first update after that either shows the advert or gives the network up.
void QrbAdsManager::Update() {
    if (!m_bShowRewardVideo) return;
    const float now = GameTime();
    if (now - m_bWaitShowTime <= kWaitShowSec) return;
    // Restarting the wait keeps the following frames from calling Show again before the opening
    // event has closed the request.
    m_bWaitShowTime = now;
    const std::size_t index = IndexOf(m_eCurRequstType);
    if (m_adList[index] && m_adList[index]->IsLoaded()) {
        ShowAd(index);
        return;
    }
    m_bShowRewardVideo = false;
    m_bWaitShowTime = 0.0f;
    m_bLastCheckTime = 0.0f;
    m_bGoogleAdsDisalbe = true;
    FallBack();
}

// Tries the second network first. Without one, the caller's screen is told the advert closed, with
// no reward, so that it does not go on waiting.
void QrbAdsManager::FallBack() {
    if (VideoAdsManager* video = TINFO::ads_video()) {
        video->AD_Show();
        return;
    }
    if (SdkScreens* screens = SdkScreens::Get()) {
        screens->RewardAdsClose(m_eCallerBtc);
        return;
    }
    Console::LogWarning("No advert network can show an advert and no screen waits for one");
}

void QrbAdsManager::AD_Request(enumRequestType eType) {
    // One state covers both types, so a load under way for one also turns away a request for the
    // other.
    if (m_eCurState == enumAdsState::LoadAd) return;
    if (eType != enumRequestType::reward && eType != enumRequestType::time_reduce) return;
    // The state is set first: a network may answer the load before CreateAndLoadRewardedAd returns.
    m_eCurState = enumAdsState::LoadAd;
    m_adList[IndexOf(eType)] = CreateAndLoadRewardedAd(UnitOf(eType));
}

// Withdraws the request without touching an advert already on screen. A load that finishes later
// just updates the state.
void QrbAdsManager::SetDisable() {
    m_bShowRewardVideo = false;
    m_bWaitShowTime = 0.0f;
    m_bLastCheckTime = 0.0f;
}

void QrbAdsManager::OnAdRewardSucc() {
    enabled(false);
    SdkScreens* screens = SdkScreens::Get();
    if (screens) screens->HideLoading();
    m_bShowRewardVideo = false;
    m_eCurState = enumAdsState::RewardVideoReward;
    if (AdsManager* ads = R27_GLOBAL::ADS_MANAGER()) ads->EndView();
    // The loading screen and the advert view are ended above for every caller, but only these two
    // buttons have a reward to pass on.
    if (m_eCallerBtc != BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD && m_eCallerBtc != BTC_TYPE::eBTC_REWARD_PACK_VIEW_ADS)
        return;
    if (screens)
        screens->RewardAdsReward(m_eCallerBtc);
    else
        Console::LogWarning("An advert reward has no screen to go to");
}

void QrbAdsManager::H_OnAdLoaded() {
    m_eCurState = enumAdsState::RewardVideoLoad;
    // The loaded advert may belong to the other slot; Show_RewardVideo checks the slot of its own
    // caller and restarts the wait if that one is not ready.
    if (m_bShowRewardVideo) Show_RewardVideo(m_eCallerBtc);
}

// A load that fails gives the first network up for the run; the second network is asked only when an
// advert is wanted, so a failed advance load at start-up shows nothing nobody asked for.
void QrbAdsManager::HandleRewardedAdFailedToLoad(const std::string& error) {
    Console::LogWarning("Rewarded advert failed to load: " + error);
    const bool wanted = m_bShowRewardVideo;
    m_bShowRewardVideo = false;
    m_eCurState = enumAdsState::FailedToLoad;
    m_bGoogleAdsDisalbe = true;
    enabled(false);
    if (wanted) FallBack();
}

// Falls back without checking m_bShowRewardVideo, unlike a failed load: an advert is shown only
// for a request, and the opening event may already have cleared the flag.
void QrbAdsManager::HandleRewardedAdFailedToShow(const std::string& error) {
    Console::LogWarning("Rewarded advert failed to show: " + error);
    m_bShowRewardVideo = false;
    m_eCurState = enumAdsState::FailedToLoad;
    m_bGoogleAdsDisalbe = true;
    enabled(false);
    FallBack();
}

void QrbAdsManager::H_OnAdOpening() {
    // Closes the request so that Update does not time out and give up the network while the advert
    // is playing.
    m_bShowRewardVideo = false;
    m_eCurState = enumAdsState::Opening;
}

void QrbAdsManager::H_OnAdRewarded(const std::string&, double) { OnAdRewardSucc(); }

// Runs whether or not a reward was earned. The state leaves LoadAd before AD_Request, which would
// otherwise refuse, and the slot just used is refilled: after the popup's advert, slot 0.
void QrbAdsManager::H_OnAdClosed() {
    enabled(false);
    m_eCurState = enumAdsState::none;
    m_bShowRewardVideo = false;
    if (SdkScreens* screens = SdkScreens::Get()) screens->RewardAdsClose(m_eCallerBtc);
    AD_Request(m_eCurRequstType);
}

}  // namespace ballpark
