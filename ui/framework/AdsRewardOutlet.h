#pragma once
// AdsRewardOutlet: what the UI manager asks of the rewarded-advert popup in slot
// eTG_ADS_REWARD_POPUP (the ends of the advert its button asked for), implemented by the popup.

namespace ballpark {

class AdsRewardOutlet {
public:
    virtual ~AdsRewardOutlet() = default;
    // The advert was watched to the end: claim the next reward.
    virtual void RewardAdsReward() = 0;
    // The advert closed without a reward.
    virtual void RewardAdsClose() = 0;
};

}  // namespace ballpark
