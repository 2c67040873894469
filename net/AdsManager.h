#pragma once
// Rewarded-advert state, reached as R27_GLOBAL::ADS_MANAGER(): the server's advert-reward state
// (cool-down, reward uid, view count) and the client's spacing of 60 seconds between two adverts.
// Times are the engine's unscaled time in seconds.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class AdsManager {
public:
    static constexpr float kNextAdsSpacingSec = 60.0f;
    static constexpr uint8_t kCoolTimeViewCount = 6;

    AdsManager() = default;
    virtual ~AdsManager() = default;

    // Cool-down, reward uid, view count and cool-down start to 0; the last advert 60 s before now,
    // so the next advert is allowed at once.
    void Initialize();
    bool IsInitialized() const { return m_bInitialized; }

    // Cool-down seconds minus the time since the cool-down began; negative once it is over.
    float GetAdsRewardCoolTime() const;
    // What is left of it in whole seconds, as the screens show it: 0 once it is over, and never
    // more than its length (the server's length may be any 32-bit count, which a float rounds).
    uint32_t GetAdsRewardCoolTimeSec() const;
    // The cool-down is over and more than 6 adverts were watched.
    bool CheckCoolTimeEnd() const;
    // More than 6 adverts were watched.
    bool IsCoolTime() const { return m_AdsRewardViewCount > kCoolTimeViewCount; }
    // More than 60 seconds have passed since the last watched advert.
    bool IsViewNextAds() const;
    // The last advert was watched now.
    void EndView();
    // The ladder state an answer brings: uid, rewards received and the cool-down length, whose
    // start is now when it is not 0.
    void SetRewardState(uint8_t uid, uint8_t viewCount, uint32_t coolTimeSec);

    uint32_t ADS_REWARD_COOLTIME_SEC() const { return m_AdsRewardCoolTimeSec; }
    void ADS_REWARD_COOLTIME_SEC(uint32_t value) { m_AdsRewardCoolTimeSec = value; }
    uint8_t ADS_REWARD_UID() const { return m_AdsRewardUID; }
    void ADS_REWARD_UID(uint8_t value) { m_AdsRewardUID = value; }
    uint8_t ADS_REWARD_VIEW_COUNT() const { return m_AdsRewardViewCount; }
    void ADS_REWARD_VIEW_COUNT(uint8_t value) { m_AdsRewardViewCount = value; }
    float ADS_REWARD_COOLTIME_START_TIME() const { return m_AdsRewardCoolTimeStartTime; }
    void ADS_REWARD_COOLTIME_START_TIME(float value) { m_AdsRewardCoolTimeStartTime = value; }

private:
    uint32_t m_AdsRewardCoolTimeSec = 0;
    uint8_t m_AdsRewardUID = 0;
    uint8_t m_AdsRewardViewCount = 0;
    float m_AdsRewardCoolTimeStartTime = 0.0f;
    float m_NextAdsCoolTime = 0.0f;
    bool m_bAdsWatched = false;  // an advert was watched since Initialize
    bool m_bInitialized = false;
};

}  // namespace ballpark
