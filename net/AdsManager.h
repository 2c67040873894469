#pragma once
// Rewarded-advert state, reached as R27_GLOBAL::ADS_MANAGER().
// It holds the cool-down and view counters that Initialize resets; it shows no adverts.
#include <cstdint>

#include "engine/time/Time.h"
#include "foundation/Engine.h"

namespace ballpark {

class AdsManager {
public:
    AdsManager() = default;
    virtual ~AdsManager() = default;
    // Cool-down, reward and view count to zero; the last advert 60 s before now (unscaled time).
    void Initialize() {
        m_fCoolTimeSec = 0.0f;
        m_RewardUID = 0;
        m_ViewCount = 0;
        m_fCoolTimeStart = 0.0f;
        m_fLastAdsTime = Time::unscaledTime() - 60.0f;
        m_bInitialized = true;
    }
    bool IsInitialized() const { return m_bInitialized; }

    float m_fCoolTimeSec = 0.0f;
    uint32_t m_RewardUID = 0;
    int32_t m_ViewCount = 0;
    float m_fCoolTimeStart = 0.0f;
    float m_fLastAdsTime = 0.0f;

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
