#include "net/AdsManager.h"

#include "engine/time/Time.h"

namespace ballpark {

void AdsManager::Initialize() {
    m_AdsRewardCoolTimeSec = 0;
    m_AdsRewardUID = 0;
    m_AdsRewardViewCount = 0;
    m_AdsRewardCoolTimeStartTime = 0.0f;
    m_NextAdsCoolTime = Time::unscaledTime() - kNextAdsSpacingSec;
    m_bAdsWatched = false;
    m_bInitialized = true;
}

float AdsManager::GetAdsRewardCoolTime() const {
    return static_cast<float>(m_AdsRewardCoolTimeSec) - (Time::unscaledTime() - m_AdsRewardCoolTimeStartTime);
}

uint32_t AdsManager::GetAdsRewardCoolTimeSec() const {
    const float left = GetAdsRewardCoolTime();
    if (!(left > 0.0f)) return 0;
    if (left >= static_cast<float>(m_AdsRewardCoolTimeSec)) return m_AdsRewardCoolTimeSec;
    return static_cast<uint32_t>(left);
}

bool AdsManager::CheckCoolTimeEnd() const { return GetAdsRewardCoolTime() <= 0.0f && IsCoolTime(); }

// Right after Initialize the last advert lies exactly 60 s back, which the strict spacing would
// still refuse: until an advert has been watched, the next one is allowed.
bool AdsManager::IsViewNextAds() const {
    return !m_bAdsWatched || Time::unscaledTime() - m_NextAdsCoolTime > kNextAdsSpacingSec;
}

void AdsManager::SetRewardState(uint8_t uid, uint8_t viewCount, uint32_t coolTimeSec) {
    m_AdsRewardUID = uid;
    m_AdsRewardViewCount = viewCount;
    m_AdsRewardCoolTimeSec = coolTimeSec;
    if (coolTimeSec != 0) m_AdsRewardCoolTimeStartTime = Time::unscaledTime();
}

void AdsManager::EndView() {
    m_NextAdsCoolTime = Time::unscaledTime();
    m_bAdsWatched = true;
}

}  // namespace ballpark
