/*
 * Plays an advert from the second network and makes sure that the screen which asked for it gets
 * an end. AD_Show passes the outcome to HandleShowResult, which either grants the reward or falls
 * through to CloseCallerWait.
 */
#include "net/VideoAdsManager.h"

#include "engine/log/Console.h"
#include "foundation/TINFO.h"
#include "net/QrbAdsManager.h"
#include "net/SdkScreens.h"
#include "net/SdkSettings.h"

namespace ballpark {

VideoAdsManager::VideoAdsManager()
    : m_AOS_GameID(SdkSettings::Value(SdkSettings::kVideoAdsGameIdAndroid)),
      m_IOS_GameID(SdkSettings::Value(SdkSettings::kVideoAdsGameIdIos)),
      m_Network(std::make_shared<LocalVideoAdNetwork>()) {}

void VideoAdsManager::Initializ() {
    m_bTestMode = false;
    m_Network->Initialize(m_AOS_GameID, m_bTestMode);
}

void VideoAdsManager::AD_Show() {
    if (m_Network->IsReady()) {
        m_Network->Show([this](VideoShowResult result) { HandleShowResult(result); });
        return;
    }
    CloseCallerWait();
}

void VideoAdsManager::HandleShowResult(VideoShowResult result) {
    if (result == VideoShowResult::Finished) {
        if (QrbAdsManager* first = TINFO::ads()) {
            first->OnAdRewardSucc();
            // The reward path ends here, without the unrewarded close below. With no adapter to
            // grant it, the close still runs, so the caller isn't left waiting.
            return;
        }
        Console::LogWarning("A finished advert has no advert adapter to grant its reward");
    }
    CloseCallerWait();
}

// The wait ends through the screen that asked (the reward popup or the main lobby).
void VideoAdsManager::CloseCallerWait() {
    const QrbAdsManager* first = TINFO::ads();
    // The first network's adapter remembers who asked; without it the screens are told eBTC_NONE.
    const BTC_TYPE caller = first ? first->m_eCallerBtc : BTC_TYPE::eBTC_NONE;
    if (SdkScreens* screens = SdkScreens::Get()) {
        screens->RewardAdsClose(caller);
        return;
    }
    Console::LogWarning("No screen waits for the advert that could not be shown");
}

}  // namespace ballpark
